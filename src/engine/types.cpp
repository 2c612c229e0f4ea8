/*
 * Colour blending and the affine arithmetic behind node placement. A transform holds the images of
 * the two unit axes and of the origin, and the methods here build, chain and invert that form.
 */
#include "engine/types.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Color Paint::at(float share) const {
  return mix(top, bottom, share);
}

// A share of 0 gives `from` and 1 gives `to`. Nothing clamps it, so it has to stay within that
// range. Halfway from 0 to 255 is 127.5, rounded to 128.
Color mix(Color from, Color to, float share) {
  const auto channel = [share](float a, float b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Transform Transform::of(Point position, float rotation, Point scale) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = rotation * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Point{cos, sin} * scale.x, Point{-sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  // Absolute values add up the reach of both sides: 40 by 20 turned by 90 degrees becomes 20 by
  // 40.
  const Size size{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                  std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
  return Rect::around(apply(rect.center()), size);
}

Transform Transform::operator*(const Transform& inner) const {
  // The axes are directions, so they are mapped without the origin.
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          apply(inner.origin)};
}

Point Transform::unapply(Point p) const {
  constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // NaN fails every ordered comparison, and the division below is never reached with 0.
  if (determinant == 0) return {kNowhere, kNowhere};
  const Point offset = p - origin;
  return Point{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} * (1 / determinant);
}

}  // namespace engine
