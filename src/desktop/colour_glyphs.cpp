/*
 * Tells text rendered with colour from plain white text, and resizes the coloured kind. For each
 * target pixel, `straightened` takes its span of source columns and rows from `coveredBy`, and
 * `averageOf` sums that block and divides the alpha out. Pixels are read as 32-bit values with
 * alpha in the top byte.
 */
#include "desktop/colour_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace desktop {
namespace {

// Rows of a surface of four bytes a pixel start on whole pixels.
const Uint32* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

// The source pixels that target pixel `index` of `count` covers, at least one.
std::pair<int, int> coveredBy(int index, int count, int sourceCount) {
  // Shrinking 5 pixels to 2 gives a step of 2.5 and the spans 0 to 3 and 2 to 5, so the middle
  // pixel counts in both. Enlarging 2 to 4 gives spans of one pixel, each used twice.
  const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
  const int first = std::min(static_cast<int>(static_cast<float>(index) * step), sourceCount - 1);
  const int end = static_cast<int>(std::ceil(static_cast<float>(index + 1) * step));
  return {first, std::clamp(end, first + 1, sourceCount)};
}

// The average of the premultiplied pixels that a target pixel covers, with straight alpha.
Uint32 averageOf(const SDL_Surface& source, std::pair<int, int> columns, std::pair<int, int> rows) {
  std::array<std::uint32_t, 4> sums{};
  for (int y = rows.first; y < rows.second; ++y) {
    for (int x = columns.first; x < columns.second; ++x) {
      const Uint32 pixel = rowOf(source, y)[x];
      for (int channel = 0; channel < 4; ++channel) sums.at(channel) += pixel >> (24 - 8 * channel) & 0xFF;
    }
  }
  const auto count = static_cast<std::uint32_t>((columns.second - columns.first) * (rows.second - rows.first));
  const std::uint32_t alpha = (sums[0] + count / 2) / count;
  Uint32 straight = alpha << 24;
  // A faint sum may round to no alpha. Leaving here also keeps the division below from a sum of
  // zero.
  if (alpha == 0) return straight;
  for (int channel = 1; channel < 4; ++channel) {
    // Colour is divided by the sum of alpha, not its rounded average: 0x80800000 beside an empty
    // pixel gives 0x40FF0000.
    straight |= std::min<std::uint32_t>(255, (sums.at(channel) * 255 + sums[0] / 2) / sums[0]) << (24 - 8 * channel);
  }
  return straight;
}

}  // namespace

bool isInColour(const SDL_Surface& run) {
  for (int y = 0; y < run.h; ++y) {
    for (int x = 0; x < run.w; ++x) {
      const Uint32 pixel = rowOf(run, y)[x];
      // A fully transparent pixel does not count, whatever its colour bits hold.
      if ((pixel >> 24) != 0 && (pixel & 0xFFFFFF) != 0xFFFFFF) return true;
    }
  }
  return false;
}

Surface straightened(const SDL_Surface& premultiplied, int width, int height) {
  Surface result = newSurface(width, height);
  if (!result) return nullptr;
  for (int y = 0; y < height; ++y) {
    const auto rows = coveredBy(y, height, premultiplied.h);
    Uint32* row = static_cast<Uint32*>(result->pixels) + static_cast<std::ptrdiff_t>(y) * (result->pitch / 4);
    for (int x = 0; x < width; ++x) row[x] = averageOf(premultiplied, coveredBy(x, width, premultiplied.w), rows);
  }
  return result;
}

}  // namespace desktop
