/*
 * Draws an enamelled button and turns touches on it into calls of `onPress`. The face, gloss and
 * label share one body, which shifts as a whole when pressed, while the glow behind stays put. A
 * touch must first take the focus, and only its release inside the area presses.
 */
#include "desktop/native/button.h"

namespace desktop {
namespace {

constexpr float kRadius = 11;

Rect glossOn(const Rect& area) {
  return {area.x + 5.5F, area.y + 4.5F, area.width - 11, area.height * 0.36F};
}

}  // namespace

// `options` is moved from at once, so the later members read `options_`, which must stay declared
// before them.
Button::Button(engine::Group& parent, Options options)
    : Group(parent),
      options_(std::move(options)),
      glow_(add<Group>()),
      body_(add<Group>()),
      face_(addPlate(body_, options_.area, options_.enamel, kRadius)),
      gloss_(addRounded(body_, glossOn(options_.area), {{255, 255, 255, 85}, {255, 255, 255, 15}}, 6)) {
  // The layers are see-through and overlap: within 2 of the edge all three add up, between 3 and 4
  // only the widest shows.
  for (const float reach : {4.0F, 3.0F, 2.0F}) {
    addRounded(glow_, options_.area.grownBy(reach), Color{0x35, 0xc4, 0xc0, 90}, kRadius + reach);
  }
  glow_.isVisible = false;
  addEmbossed(body_, options_.label, 15, options_.area.grownBy(-9));
  onTouch = [this](const Touch& touch) {
    follow(touch);
    return true;
  };
}

void Button::setEnabled(bool enabled) {
  isEnabled_ = enabled;
  showPressed(false);
}

void Button::press() {
  if (isEnabled_) options_.onPress();
}

void Button::follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) takeFocus();
  if (!hasFocus() || !isEnabled_) return;
  // The finger may stray up to 4 past the edge and still press.
  const bool isInside = options_.area.grownBy(4).contains(toLocal(touch.position));
  showPressed(isInside && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved));
  if (isInside && touch.phase == TouchPhase::Ended) press();
}

void Button::showPressed(bool pressed) {
  const engine::Paint enamel = isEnabled_ ? options_.enamel : engine::Paint{{0xc2, 0xb4, 0x9c}, {0x9a, 0x8a, 0x72}};
  // Swapping the two colours of the gradient makes the face look sunken.
  face_.fill = pressed ? engine::Paint{enamel.bottom, enamel.top} : enamel;
  gloss_.isVisible = !pressed;
  body_.position.y = pressed ? 1.5F : 0;
}

}  // namespace desktop
