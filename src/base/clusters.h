#pragma once

#include <cstddef>
#include <string_view>

namespace base {

// Where the cluster that begins at `start` ends: a character with what joins it into one picture (a skin tone, a
// presentation selector, a keycap, the tags of a region's flag, or another symbol after a zero-width joiner), or a
// flag's two letters. Elsewhere a character is a cluster of its own.
std::size_t endOfCluster(std::u32string_view text, std::size_t start);

// The same in UTF-8, in bytes. Damaged bytes count as in utf8Length.
std::size_t endOfCluster(std::string_view text, std::size_t start);

// Whether a cluster is better shown as a colour picture, where a font has one, than in plain type: when it asks for
// one with U+FE0F; or, unless it asks for plain type with U+FE0E, when it is a sequence, as a skin tone or a flag
// makes one, or its character is one that Unicode shows as an emoji by default, or any pictograph from U+1F000 on,
// which players expect in colour.
bool prefersColour(std::u32string_view cluster);

}  // namespace base
