/*
 * Supplies layout with plain value types for places, boxes and colors, all usable at compile time.
 * An Anchor is a share of a box and not a distance, so the same constants fit a Rect of any size.
 * Rect::around and Rect::at are opposite steps: the first lays a box so that its anchor falls on a
 * point, the second reads that point back from the box.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// Everything is measured in points, with y growing downwards and angles in degrees, clockwise.
namespace platform {

struct Point {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// A place in a box, as shares of its width and height.
struct Anchor {
  float x = 0.5;
  float y = 0.5;
};

inline constexpr Anchor kTopLeft{0, 0}, kTop{0.5, 0}, kTopRight{1, 0};
inline constexpr Anchor kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Anchor kBottomLeft{0, 1}, kBottom{0.5, 1}, kBottomRight{1, 1};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // The box of that size whose anchor lies on `point`.
  static constexpr Rect around(Point point, Size size, Anchor anchor = kCenter) {
    // For the point (100, 200), a size of 40 by 20 and kBottom, x is 100 - 20 = 80 and y is 200 -
    // 20 = 180, so the box stands on the point.
    return {point.x - size.width * anchor.x, point.y - size.height * anchor.y, size.width, size.height};
  }

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point at(Anchor anchor) const { return {x + width * anchor.x, y + height * anchor.y}; }
  constexpr Point center() const { return at(kCenter); }
  // All four edges count as inside, so a point on the border of two touching boxes lies in both.
  constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  // The center stays put: a margin of 5 turns 40 by 20 into 50 by 30. A negative margin shrinks
  // the box.
  constexpr Rect grownBy(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }

  // A box without a size still counts as a place, so uniting with a default Rect stretches the
  // result to the origin.
  constexpr Rect united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  static constexpr Color grey(std::uint8_t level) { return {level, level, level}; }

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite = Color::grey(255), kBlack = Color::grey(0), kClear{0, 0, 0, 0};

}  // namespace platform
