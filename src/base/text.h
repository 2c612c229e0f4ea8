#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A character is a lead byte with the continuation bytes after it. Bytes that cannot lead one are passed over, so
// damaged text is neither counted nor copied.
int utf8Length(std::string_view text);
std::string utf8Prefix(std::string_view text, int characters);

// Strict: refuses overlong forms, surrogates and anything past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// A to Z and the accented Latin-1 letters that have both cases in everyday names; all else is left alone.
std::string lower(std::string_view text);
std::string upper(std::string_view text);
std::string asciiLower(std::string_view text);

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The non-empty runs between any of the separator characters.
std::vector<std::string> split(std::string_view text, std::string_view separators = kWhiteSpace);

// The whole text as a decimal number, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);

// Whether an id from outside may stand in a path, a URL or a file name as it is.
bool isSafeId(std::string_view id);

}  // namespace base
