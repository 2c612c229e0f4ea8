/*
 * Maps a value to the knob's place and a touch back to a value, with the fill clipped at the knob.
 * Both ways pass through the setter, but only a touch reports the change.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(Group& parent, Options options)
    : Group(parent),
      track_(add<Image>(options.track)),
      fill_(add<Group>()),
      knob_(add<Image>(options.knob)),
      onChange_(std::move(options.onChange)) {
  fill_.add<Image>(options.fill);
  // Invisible, it extends the area for touches to the knob's height and a little beyond.
  add<Rectangle>(Rect::around({}, {track_.size.width, knob_.size.height}).grownBy(4));
  onTouch = [this](const Touch& touch) { return handleTouch(touch); };
  setValue(options.value);
}

void Slider::setValue(int value) {
  value_ = std::clamp(value, 0, 100);
  // With a travel of 180, the value 75 puts the knob at 45, right of the middle. The touch handler
  // inverts this.
  knob_.position.x = travel() * (static_cast<float>(value_) / 100 - 0.5F);
  const Rect track = track_.bounds();
  fill_.clip = Clip{{track.x, track.y, knob_.position.x - track.x, track.height}};
}

bool Slider::handleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) takeFocus();
  // A cancelled touch keeps the value reached so far.
  if (!hasFocus() || touch.phase == TouchPhase::Cancelled) return true;
  const int before = value_;
  setValue(static_cast<int>(std::lround((toLocal(touch.position).x / travel() + 0.5F) * 100)));
  if (value_ != before && onChange_) onChange_(value_);
  return true;
}

float Slider::travel() const {
  return track_.size.width - knob_.size.width;
}

}  // namespace engine
