#pragma once

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/geometry.h"

// The plain values that every layout and animation is written in. They are spelled without a namespace throughout the
// client.
using namespace std::chrono_literals;
using platform::Anchor, platform::Color, platform::Point, platform::Rect, platform::Size;
using platform::Duration, platform::Timestamp, platform::Touch, platform::TouchPhase;
using platform::kBlack, platform::kClear, platform::kWhite;
using platform::kBottom, platform::kBottomLeft, platform::kBottomRight;
using platform::kCenter, platform::kLeft, platform::kRight;
using platform::kTop, platform::kTopLeft, platform::kTopRight;

namespace engine {

// One colour, or a vertical gradient.
struct Paint {
  Color top;
  Color bottom;

  constexpr Paint(Color color = kWhite) : top(color), bottom(color) {}
  constexpr Paint(Color from, Color to) : top(from), bottom(to) {}

  Color at(float share) const;

  friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

Color mix(Color from, Color to, float share);

// An affine map of the plane.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  // Scales, then turns, then moves.
  static Transform of(Point position, float rotation = 0, Point scale = {1, 1});

  Point apply(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

  // The upright box round the mapped rectangle.
  Rect apply(const Rect& rect) const;

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const;

  // What a scale of 0 has flattened maps to a point that lies in no rectangle.
  Point unapply(Point p) const;
};

}  // namespace engine
