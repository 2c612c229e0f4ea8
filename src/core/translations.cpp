/*
 * Fills in marked runs of a text. One scanner, `replaceRuns`, finds the runs and asks a callback
 * what to put there; `t` uses it for named placeholders in a text from the English table, and `_m`
 * uses it twice, for months and for plain numbers.
 */
#include "core/translations.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "core/english.h"

namespace core {
namespace {

// Replaces each run from `open` to `close` by what `replacement` makes of its inside, if anything. What has been put
// in is not looked at again.
std::string replaceRuns(std::string_view text, std::string_view open, char close, const auto& replacement) {
  std::string result;
  // `text` is always the part not yet read, so each search starts at its front.
  for (auto start = text.find(open); start != std::string_view::npos; start = text.find(open)) {
    result += text.substr(0, start);
    text.remove_prefix(start + open.size());
    const auto end = text.find(close);
    const auto value = end == std::string_view::npos ? std::nullopt : replacement(text.substr(0, end));
    // If the run has no end or is refused, only the opening mark is copied and the search goes on
    // right behind it. In "'#07' '05'" the month pass refuses "#07", then the blank between the
    // quotes, and still finds "05".
    result += value.value_or(open);
    if (value) text.remove_prefix(end + 1);
  }
  return result.append(text);
}

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::string_view> monthName(std::string_view digits) {
  const auto month = isDigits(digits) ? base::parseInteger(digits).value_or(0) : 0;
  // Months count from 1 and the table from 0, so "12" takes entry 11; "0" and "13" are refused and
  // stay as written.
  if (month < 1 || month > std::ssize(months)) return std::nullopt;
  return months[month - 1];
}

std::optional<std::string_view> bareNumber(std::string_view digits) {
  if (!isDigits(digits)) return std::nullopt;
  // Drops one leading zero at most: "05" gives "5", "007" gives "07", and a lone "0" stays.
  return digits.substr(digits.size() > 1 && digits.starts_with('0') ? 1 : 0);
}

}  // namespace

std::string t(std::string_view key, TextParams params) {
  return replaceRuns(englishText(key).value_or("..."), "%{", '}', [params](std::string_view name) {
    const auto* param = std::ranges::find(params, name, &TextParams::value_type::first);
    return param == params.end() ? std::nullopt : std::optional(param->second);
  });
}

std::string _m(std::string_view text) {
  // The month pass leaves "'#05'" whole, since "#" is no digit, so the second pass can still find
  // it.
  return replaceRuns(replaceRuns(text, "'", '\'', monthName), "'#", '\'', bareNumber);
}

}  // namespace core
