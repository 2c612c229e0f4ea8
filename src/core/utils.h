#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

// How screens and dialogs show names and ages. Lengths are in UTF-8 characters.
namespace core::Utils {

int GetLength(std::string_view text);
std::string GetSubstring(std::string_view text, int count);

// At most `limit` characters, the ellipsis among them.
std::string Shorten(std::string_view text, int limit, std::string_view ellipsis = "...");

// Whole hours, and from three days on whole days.
std::string getTimeDiff(platform::Timestamp now, platform::Timestamp time, std::string_view hourSuffix,
                        std::string_view daySuffix);
int getDaysAgo(platform::Timestamp now, platform::Timestamp time);

// Empty pieces stay. Nothing for an empty delimiter.
std::optional<std::vector<std::string>> Explode(std::string_view delimiter, std::string_view text);

}  // namespace core::Utils
