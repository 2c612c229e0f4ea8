/*
 * Cuts texts and words ages for display, and splits texts at a delimiter.
 */
#include "core/utils.h"

#include <algorithm>
#include <chrono>

#include "base/text.h"

namespace core::Utils {

int GetLength(std::string_view text) {
  return base::utf8Length(text);
}

std::string GetSubstring(std::string_view text, int count) {
  return base::utf8Prefix(text, count);
}

std::string Shorten(std::string_view text, int limit, std::string_view ellipsis) {
  if (GetLength(text) <= limit) return std::string(text);
  // With a limit of 10 and "..." it keeps 7 characters. The ellipsis is measured in bytes, which
  // equals characters for ASCII, and the limit should not be below its length, or the count turns
  // negative.
  return GetSubstring(text, limit - static_cast<int>(ellipsis.size())).append(ellipsis);
}

std::string getTimeDiff(platform::Timestamp now, platform::Timestamp time, std::string_view hourSuffix,
                        std::string_view daySuffix) {
  // 71 hours are two whole days and show as 71 hours; 72 hours show as 3 days.
  if (const int days = getDaysAgo(now, time); days >= 3) return std::to_string(days).append(daySuffix);
  // A time in the future would give negative hours, so it shows as 0.
  const auto hours = std::max(std::chrono::floor<std::chrono::hours>(now - time), std::chrono::hours(0));
  return std::to_string(hours.count()).append(hourSuffix);
}

int getDaysAgo(platform::Timestamp now, platform::Timestamp time) {
  // Counts full spans of 24 hours, not calendar dates. It rounds down, so a time one hour ahead
  // gives -1.
  return static_cast<int>(std::chrono::floor<std::chrono::days>(now - time).count());
}

std::optional<std::vector<std::string>> Explode(std::string_view delimiter, std::string_view text) {
  // An empty delimiter is found at once and removes nothing, so the loop below would never end.
  if (delimiter.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  // The rest after the last delimiter is added even if empty: "a,,b," gives "a", "", "b" and "",
  // and an empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace core::Utils
