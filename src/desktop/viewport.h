#pragma once

#include <cmath>

#include "engine/types.h"

namespace desktop {

// Fits the device's screen into the window as a letter box. Drawing and input both go through it.
class Viewport {
 public:
  // The screen's corner falls on a whole pixel, since the painter counts its pixel grid from there.
  Viewport(Rect screen, Size pixels)
      : scale_(std::min(std::max(pixels.width, 1.0F) / screen.width, std::max(pixels.height, 1.0F) / screen.height)),
        origin_(Point{std::round((pixels.width - screen.width * scale_) / 2),
                      std::round((pixels.height - screen.height * scale_) / 2)} -
                screen.at(kTopLeft) * scale_) {}

  float pixelsPerPoint() const { return scale_; }
  Point toPixels(Point content) const { return origin_ + content * scale_; }
  Point toContent(Point pixels) const { return (pixels - origin_) * (1 / scale_); }

 private:
  float scale_;
  Point origin_;
};

}  // namespace desktop
