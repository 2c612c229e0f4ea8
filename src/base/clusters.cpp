/*
 * Finds where a cluster ends with one algorithm for both encodings: clusterEnd sees the text only
 * through a function that yields the character at an index and the index after it. The UTF-32
 * overload steps by one element, the UTF-8 one by the bytes that utf8CharacterAt decodes. Indexes
 * in and out are in the units of the text that was passed.
 */
#include "base/clusters.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace base {
namespace {

constexpr char32_t kJoiner = U'\u200D';
constexpr char32_t kNotACharacter = U'\uFFFD';
constexpr char32_t kColourSelector = U'\uFE0F';

bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Variation selectors, skin tones, the keycap and the tags of a region's flag.
bool joinsTheOneBefore(char32_t c) {
  return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

// What a joiner may join in a sequence, as the woman, the heart or the rainbow of one.
bool isSymbol(char32_t c) {
  return (c >= 0x2100 && c <= 0x2BFF) || c >= 0x1F000;
}

using Character = std::optional<std::pair<char32_t, std::size_t>>;

// `next(index)` gives the character at `index` and where it ends, or nothing at the text's end.
template <typename Next>
std::size_t clusterEnd(std::size_t start, const Next& next) {
  const auto first = next(start);
  // At the text's end the result equals `start`, so a loop over clusters must test for the end
  // itself or it will not advance.
  if (!first) return start;
  std::size_t end = first->second;
  // Letters pair off from `start`, so four in a row are two flags, provided that each call begins
  // where the last one ended. A letter without a partner goes on to the loop below.
  if (const auto second = next(end);
      isRegionalIndicator(first->first) && second && isRegionalIndicator(second->first)) {
    return second->second;
  }
  // Each round takes in one more character, or a joiner together with the symbol after it. Woman,
  // skin tone, joiner, rocket in UTF-32: end goes from 1 to 2 for the tone, then to 4 for the
  // joiner and the rocket. A joiner with no symbol after it stays outside the cluster.
  while (const auto following = next(end)) {
    if (joinsTheOneBefore(following->first)) {
      end = following->second;
    } else if (const auto joined = next(following->second);
               following->first == kJoiner && joined && isSymbol(joined->first)) {
      end = joined->second;
    } else {
      break;
    }
  }
  return end;
}

// As utf8Length counts: a byte with the continuation bytes after it.
Character utf8CharacterAt(std::string_view text, std::size_t index) {
  if (index >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[index]);
  std::size_t end = index + 1;
  while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
  const std::size_t length = end - index;
  const std::size_t wanted = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // A stray continuation byte, a lead that UTF-8 does not use, or a sequence cut short becomes
  // U+FFFD, which neither joins nor is joined. E2 98 alone has length 2 where 3 is wanted.
  if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || length != wanted)) return std::pair{kNotACharacter, end};
  // The mask keeps the lead's payload bits: five, four or three for sequences of two, three or
  // four bytes. E2 98 95 starts as 2, becomes 0x98, then 0x2615.
  char32_t character = wanted == 1 ? lead : lead & (0x3F >> (wanted - 1));
  for (std::size_t i = index + 1; i < end; ++i) character = character << 6 | (text[i] & 0x3F);
  return std::pair{character, end};
}

// The characters below U+1F000 that Unicode shows as emoji by default.
constexpr std::array<std::pair<char32_t, char32_t>, 33> kEmojiBelowPictographs{{
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
    {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
    {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
    {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
    {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
}};

bool isEmojiByDefault(char32_t character) {
  if (character >= 0x1F000 && character <= 0x1FAFF) return true;
  return std::ranges::any_of(kEmojiBelowPictographs, [character](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

}  // namespace

std::size_t endOfCluster(std::u32string_view text, std::size_t start) {
  return clusterEnd(start, [text](std::size_t index) -> Character {
    if (index >= text.size()) return std::nullopt;
    return std::pair{text[index], index + 1};
  });
}

std::size_t endOfCluster(std::string_view text, std::size_t start) {
  return clusterEnd(start, [text](std::size_t index) { return utf8CharacterAt(text, index); });
}

bool prefersColour(std::u32string_view cluster) {
  if (cluster.empty()) return false;
  // A selector counts only straight after the first character. 0 stands for a cluster of one,
  // which then falls through to the table; a pair of flag letters has no selector either, and its
  // size decides.
  const char32_t selector = cluster.size() > 1 ? cluster[1] : 0;
  if (selector == kColourSelector) return true;
  if (selector >= 0xFE00 && selector <= 0xFE0F) return false;
  return cluster.size() > 1 || isEmojiByDefault(cluster.front());
}

}  // namespace base
