#include "effects/background.h"

#include <cmath>

#include "effects/particle_types.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace effects {

Background::Background(Group& parent, const core::Device& device) : Group(parent), bubble_(kBubble) {
  const auto addPicture = [&](std::string_view name, float pictureHeight) {
    add<engine::Image>(stage().assets().image(name), Size{device.screenW, pictureHeight}).position = device.center();
  };
  addPicture("bg.jpg", device.screenH);
  addPicture("bg_rays.png", device.screenH - 40);
  if (!device.android) {
    bubble_.emissionRadius = device.screenW;
    bubbles_ = &add<engine::Emitter>(device.center() + Point{0, std::abs(device.screenT)});
    bubbles_->alpha = 0.5;
  }
  addPicture("bg_stripes.png", device.screenH);
  enable();
}

void Background::disable() {
  if (!bubbles_) return;
  bubbles_->stop();
  bubbles_->clear();
}

void Background::enable() {
  if (bubbles_) bubbles_->start(bubble_, 12, 250ms);
}

Background& newBackground(engine::Group& parent, const core::Device& device) {
  return parent.add<Background>(device);
}

}  // namespace effects
