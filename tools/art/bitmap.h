#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Rect operator*(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
};

// Straight alpha.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

  // The smallest rectangle of whole cells, `cell` pixels a side, that holds all the paint. At least one cell.
  Rect paintedCells(int cell) const;

  Bitmap cropped(Rect rect) const;
  Bitmap shrunk(int factor) const;

  // Also repeats the edge of `other` one pixel outwards, so that a stretched frame does not fade at its sides.
  void pasteExtruded(const Bitmap& other, int left, int top);

  // Gives clear pixels the colour of their painted neighbours, or linear filtering would show a dark fringe.
  void bleed();

 private:
  // Weighted by alpha.
  Pixel average(Rect rect) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace art
