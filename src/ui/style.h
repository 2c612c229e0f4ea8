#pragma once

#include "engine/types.h"

namespace uix {

// Headings and values, on dark ground only.
inline constexpr engine::Paint kGold{kWhite, Color{249, 192, 71}};

// A dialog's body, and the text on it.
inline constexpr engine::Paint kPaper{kWhite, Color{247, 209, 145}};
inline constexpr Color kInk{116, 56, 19};

// A second line on wood.
inline constexpr Color kCaption{216, 174, 143};

}  // namespace uix
