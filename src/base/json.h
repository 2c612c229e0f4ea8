#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/files.h"

// Reading JSON that nobody vouches for: nothing here throws, whatever the value holds. Only a file that builds or owns
// a value needs <nlohmann/json.hpp>, which is slow to compile.
namespace base {

using Json = nlohmann::json;

// Nothing for text that is not JSON, or that nests deeper than any record of ours does.
std::optional<Json> parseJson(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::string dumpJson(const Json& value);

std::optional<Json> readJsonFile(const std::filesystem::path& path);
// An empty object when the file holds anything else, or cannot be read.
Json readJsonObject(const std::filesystem::path& path);
bool writeJsonFile(const std::filesystem::path& path, const Json& value, Readers readers = Readers::Anyone);

// Null when `object` is no object or lacks the key.
const Json& memberOf(const Json& object, std::string_view key);

// Empty when `list` is no list.
std::span<const Json> elementsOf(const Json& list);

bool isNull(const Json& value);
bool isList(const Json& value);
bool isObject(const Json& value);

// Present, and neither null nor false.
bool isSet(const Json& value);

// A text, or a number as its decimal text.
std::optional<std::string> asText(const Json& value);

// As asText, and only when isSafeId holds.
std::optional<std::string> asId(const Json& value);

// A whole number of at most 15 digits, given as a number, a decimal text, or true or false. Sums of these cannot
// overflow.
std::optional<std::int64_t> asInteger(const Json& value);

std::optional<double> asNumber(const Json& value);

// The texts of a list, without its other elements; nothing when it is no list.
std::optional<std::vector<std::string>> asTexts(const Json& value);

inline std::optional<std::string> textAt(const Json& object, std::string_view key) {
  return asText(memberOf(object, key));
}

inline std::optional<std::string> idAt(const Json& object, std::string_view key) {
  return asId(memberOf(object, key));
}

inline std::optional<std::int64_t> integerAt(const Json& object, std::string_view key) {
  return asInteger(memberOf(object, key));
}

inline bool flagAt(const Json& object, std::string_view key) {
  return isSet(memberOf(object, key));
}

}  // namespace base
