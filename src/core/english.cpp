/*
 * Finds the text for a key in a fixed table, or returns nothing when the key is absent.
 */
#include "core/english.h"

#include <algorithm>

namespace core {
namespace {

struct Entry {
  std::string_view key;
  std::string_view text;
};

constexpr Entry _en[] = {
    {"date", "%d '%m' %H:%M"},
};

}  // namespace

std::optional<std::string_view> englishText(std::string_view key) {
  const Entry* entry = std::ranges::find(_en, key, &Entry::key);
  // A failed search returns the end of the table, which must not be dereferenced.
  return entry == std::end(_en) ? std::nullopt : std::optional(entry->text);
}

}  // namespace core
