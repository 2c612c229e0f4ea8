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

}  // namespace base
