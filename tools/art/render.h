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
  Rect painted;  // In points from the top left of the picture's box. All of the box for a loose image.
  std::string png;
};

Rendering render(const Picture& picture, const Cache& cache);

}  // namespace art
