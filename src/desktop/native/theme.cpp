/*
 * Draws raised plates, sunken wells, embossed lettering and shades by stacking plain shapes and
 * text. What is added later lies on top, so the order of the calls makes the look.
 */
#include "desktop/native/theme.h"

#include "engine/stage.h"

namespace desktop {

engine::Rectangle& addRounded(engine::Group& parent, Rect area, engine::Paint paint, float radius) {
  auto& shape = parent.add<engine::Rectangle>(area, paint);
  shape.cornerRadius = radius;
  return shape;
}

// Each layer's radius shrinks by its inset, which keeps the corners concentric: a radius of 12
// gives a rim of 11 and a face of 8.5.
engine::Rectangle& addPlate(engine::Group& parent, Rect area, engine::Paint face, float radius) {
  addRounded(parent, {area.x, area.y + 2, area.width, area.height}, Color{0, 0, 0, 70}, radius);
  addRounded(parent, area, kOutline, radius);
  addRounded(parent, area.grownBy(-1), kGold, radius - 1);
  addRounded(parent, area.grownBy(-3), Color{0x2a, 0x12, 0x08, 150}, radius - 3);
  return addRounded(parent, area.grownBy(-3.5), face, radius - 3.5F);
}

engine::Rectangle& addWell(engine::Group& parent, Rect area) {
  auto& border = addRounded(parent, area, Color{0xa8, 0x78, 0x40}, 7);
  addRounded(parent, area.grownBy(-1.5), Color{0xe6, 0xdc, 0xca}, 5.5);
  // Inset by 3 at the top but 1.5 on the other sides, so a strip of the darker layer shows there
  // as an inner shadow.
  addRounded(parent, {area.x + 1.5F, area.y + 3, area.width - 3, area.height - 4.5F}, kWhite, 5.5);
  return border;
}

void addEmbossed(engine::Group& parent, const std::string& text, float size, Rect area) {
  const auto addLayer = [&](Color color, float drop) {
    parent.add<engine::Text>({.string = text,
                              .font = strongFont(size),
                              .color = color,
                              .shrinkToWidth = area.width,
                              .inOneColour = drop > 0,
                              .position = area.center() + Point{0, drop}});
  };
  addLayer({0x14, 0x0a, 0x04, 170}, 1);
  addLayer(kWhite, 0);
}

void addShade(engine::Group& parent, float alpha, Duration delay) {
  auto& shade = parent.add<engine::Rectangle>(parent.stage().screen(), Color{0x02, 0x10, 0x1a});
  shade.swallowTouches();
  shade.isHitTestable = true;
  shade.alpha = 0;
  // The shade starts at alpha 0, so nothing is seen during the delay, though touches are taken
  // already.
  shade.transition({.time = 150ms, .delay = delay, .alpha = alpha});
}

}  // namespace desktop
