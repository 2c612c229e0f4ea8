/*
 * Trims, scales and pads images held as rows of straight-alpha pixels. Shrinking and bleeding
 * share one average that weights colour by alpha, so clear pixels lend no colour. Coordinates are
 * not checked, so callers keep rectangles inside the bitmap.
 */
#include "art/bitmap.h"

#include <algorithm>

namespace art {
namespace {

// The last breath of a blur is not worth room on a page.
constexpr int kFaintestAlpha = 2;

}  // namespace

Rect Bitmap::paintedCells(int cell) const {
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha < kFaintestAlpha) continue;
      left = std::min(left, x / cell);
      top = std::min(top, y / cell);
      right = std::max(right, x / cell + 1);
      // Rows come in rising order, so the last painted one wins without a max. With cells of 8,
      // paint at y = 17 gives 17 / 8 + 1 = 3, an exclusive end.
      bottom = y / cell + 1;
    }
  }
  // Right stays 0 only when nothing was painted.
  return right == 0 ? Rect{0, 0, 1, 1} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(Rect rect) const {
  Bitmap result(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(&at(rect.x, rect.y + y), rect.width, &result.at(0, y));
  return result;
}

// Pixels beyond the last whole block are dropped: a width of 10 shrunk by 4 gives 2, and the last
// two columns are lost.
Bitmap Bitmap::shrunk(int factor) const {
  if (factor == 1) return *this;
  Bitmap result(width_ / factor, height_ / factor);
  for (int y = 0; y < result.height_; ++y) {
    for (int x = 0; x < result.width_; ++x) result.at(x, y) = average(Rect{x, y, 1, 1} * factor);
  }
  return result;
}

// Writes from one pixel before the corner to one past the far side, so the target needs that
// margin all round.
void Bitmap::pasteExtruded(const Bitmap& other, int left, int top) {
  for (int y = -1; y <= other.height_; ++y) {
    for (int x = -1; x <= other.width_; ++x) {
      at(left + x, top + y) = other.at(std::clamp(x, 0, other.width_ - 1), std::clamp(y, 0, other.height_ - 1));
    }
  }
}

void Bitmap::bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha > 0) continue;
      const int left = std::max(x - 1, 0);
      const int top = std::max(y - 1, 0);
      at(x, y) = average({left, top, std::min(x + 2, width_) - left, std::min(y + 2, height_) - top});
      // Alpha goes back to 0 so that this pixel has no weight when its neighbours are averaged
      // later in the same pass. Otherwise the colour would creep on across the bitmap.
      at(x, y).alpha = 0;
    }
  }
}

Pixel Bitmap::average(Rect rect) const {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const Pixel pixel = at(x, y);
      red += pixel.red * pixel.alpha;
      green += pixel.green * pixel.alpha;
      blue += pixel.blue * pixel.alpha;
      alpha += pixel.alpha;
    }
  }
  // Nothing but clear pixels, and no weight to divide by.
  if (alpha == 0) return {};
  // Rounds to nearest. One opaque pixel of red 200 beside a clear one keeps red 200, with alpha
  // (255 + 1) / 2 = 128.
  const auto share = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
  return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, rect.width * rect.height)};
}

}  // namespace art
