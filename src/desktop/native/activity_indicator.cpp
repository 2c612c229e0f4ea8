/*
 * Builds a sign for waiting, a plate in the middle of the screen with a ring of pearls that turns
 * without end; the constructor sets it all up, and transitions do the rest.
 */
#include "desktop/native/activity_indicator.h"

#include "desktop/native/theme.h"
#include "engine/stage.h"

namespace desktop {
namespace {

constexpr Duration kUnnoticed = 120ms;
constexpr int kPearls = 10;

void addPearls(engine::Group& ring) {
  for (int i = 0; i < kPearls; ++i) {
    // The share runs from 0.1 to 1: the first pearl sits at 36 degrees with radius 1.82 and alpha
    // 0.28, the last at 360 with 3.8 and 1, so the ring looks like a tail behind its brightest
    // pearl.
    const float share = static_cast<float>(i + 1) / kPearls;
    const float radius = 1.6F + 2.2F * share;
    const Point center = engine::Transform::of({}, 360 * share).apply(Point{0, -17});
    const engine::Paint pearl{{0xff, 0xf6, 0xc4}, {0xff, 0xc8, 0x4a}};
    addRounded(ring, Rect::around(center, {2 * radius, 2 * radius}), pearl, radius).alpha = 0.2F + 0.8F * share;
  }
}

}  // namespace

ActivityIndicator::ActivityIndicator(engine::Group& parent) : Modal(parent) {
  addShade(*this, 0.35, kUnnoticed);

  auto& plate = add<Group>();
  plate.position = stage().screen().center();
  plate.alpha = 0;
  plate.transition({.time = 150ms, .delay = kUnnoticed, .alpha = 1});
  addPlate(plate, Rect::around({}, {72, 72}), kDeep, 18);

  auto& ring = plate.add<Group>();
  addPearls(ring);
  ring.transition({.time = 1s, .rotation = 360, .endless = true});
}

}  // namespace desktop
