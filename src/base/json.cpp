/*
 * Wraps the JSON library so that unusable input gives an empty result instead of an exception.
 * Text passes a depth check before it is parsed, and the as... functions then convert single
 * values, giving nothing where a type does not fit. Numbers meant as integers all pass through
 * wholeNumber, so one limit holds for them.
 */
#include "base/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace base {
namespace {

constexpr int kDeepestNesting = 32;
// Below this a double holds every integer exactly, so the conversion loses nothing.
constexpr double kIntegerLimit = 1e15;

// Copying and printing a value recurse, so the depth is bounded before one is built.
bool nestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the string. Brackets inside strings are
    // not counted.
    if (inString && c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    // 32 levels pass and the 33rd is refused.
    if (depth > kDeepestNesting) return true;
  }
  return false;
}

std::optional<std::int64_t> wholeNumber(double number) {
  // 2.0 gives 2, while 2.5 and 1e15 give nothing. NaN fails too, as it differs even from its own
  // floor.
  if (std::abs(number) >= kIntegerLimit || number != std::floor(number)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  if (nestsTooDeep(text)) return std::nullopt;
  // With exceptions off, a syntax error comes back as a discarded value.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string dumpJson(const Json& value) {
  // Invalid UTF-8 in a string is replaced with U+FFFD; the library's default would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> readJsonFile(const std::filesystem::path& path) {
  const auto text = readFile(path);
  return text ? parseJson(*text) : std::nullopt;
}

Json readJsonObject(const std::filesystem::path& path) {
  auto json = readJsonFile(path);
  // A missing file, a damaged one and one that holds a list all give the same empty object.
  return json && json->is_object() ? std::move(*json) : Json::object();
}

bool writeJsonFile(const std::filesystem::path& path, const Json& value, Readers readers) {
  return writeFile(path, dumpJson(value), readers);
}

// A value that is no object has no members, so lookups can be chained without testing each step.
// The result refers into `object` and lives no longer than it does.
const Json& memberOf(const Json& object, std::string_view key) {
  static const Json kNull;
  const auto member = object.find(key);
  return member == object.end() ? kNull : *member;
}

// The span points into `list`, which must outlive it and stay unchanged.
std::span<const Json> elementsOf(const Json& list) {
  if (!list.is_array()) return {};
  return list.get_ref<const Json::array_t&>();
}

bool isNull(const Json& value) {
  return value.is_null();
}

bool isList(const Json& value) {
  return value.is_array();
}

bool isObject(const Json& value) {
  return value.is_object();
}

bool isSet(const Json& value) {
  // Only null and false are unset: 0, "" and an empty list count as set.
  return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

std::optional<std::string> asText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;
  const auto whole = asInteger(value);
  // 5 and 5.0 both give "5"; 2.5, or an integer past the limit, is printed as the library writes
  // it.
  return whole ? std::to_string(*whole) : value.dump();
}

std::optional<std::string> asId(const Json& value) {
  auto text = asText(value);
  if (!text || !isSafeId(*text)) return std::nullopt;
  return text;
}

std::optional<std::int64_t> asInteger(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return wholeNumber(value.get<double>());
  if (!value.is_string()) return std::nullopt;
  const auto parsed = parseInteger(value.get_ref<const std::string&>());
  return parsed ? wholeNumber(static_cast<double>(*parsed)) : std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

std::optional<std::vector<std::string>> asTexts(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const Json& element : value) {
    // Elements without a text are left out, so positions may shift: ["a", null, 3] gives "a" and
    // "3".
    if (auto text = asText(element)) texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace base
