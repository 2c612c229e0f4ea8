#include "base/clusters.h"

#include <optional>
#include <utility>

namespace base {
namespace {

constexpr char32_t kJoiner = U'\u200D';
constexpr char32_t kNotACharacter = U'\uFFFD';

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
  if (!first) return start;
  std::size_t end = first->second;
  if (const auto second = next(end);
      isRegionalIndicator(first->first) && second && isRegionalIndicator(second->first)) {
    return second->second;
  }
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
  if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || length != wanted)) return std::pair{kNotACharacter, end};
  char32_t character = wanted == 1 ? lead : lead & (0x3F >> (wanted - 1));
  for (std::size_t i = index + 1; i < end; ++i) character = character << 6 | (text[i] & 0x3F);
  return std::pair{character, end};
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

}  // namespace base
