#pragma once

#include <array>

#include "engine/types.h"
#include "support/board_text.h"

namespace bench {

inline constexpr Duration kFrame = Duration(1s) / 60;

// Swapping the middle of the bottom row removes that row. The other 56 tiles fall, and burst together as 14 lines.
inline const support::BoardText kBusiest{
    "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po", "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po",
    "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po", "B# B# B# B# B# B# B# B#", "Go G* G# R^ G^ Ro R* R#",
};

inline constexpr std::array<game::Cell, 2> kBusiestSwap{{{8, 5}, {8, 4}}};

}  // namespace bench
