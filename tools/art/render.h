#pragma once

#include <string>

#include "art/bitmap.h"
#include "art/cache.h"
#include "art/sources.h"

namespace art {

// Pictures are drawn once, at this scale, and shrunk to the others.
inline constexpr int kFullScale = 4;

struct Rendering {
  const Picture* picture = nullptr;
  // In points from the top left of the picture's box.
  Rect painted;
  std::string png;
};

Rendering render(const Picture& picture, const Cache& cache);

// The members of a JSON object that give the box and its painted part.
std::string describe(const Rendering& rendering);

}  // namespace art
