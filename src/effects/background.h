#pragma once

#include "core/device.h"
#include "engine/particles.h"

namespace effects {

// The water behind every scene. Android has no bubbles.
class Background : public engine::Group {
 public:
  Background(Group& parent, const core::Device& device);

  // Both concern the bubbles alone.
  void disable();
  void enable();

 private:
  engine::ParticleType bubble_;
  engine::Emitter* bubbles_ = nullptr;
};

Background& newBackground(engine::Group& parent, const core::Device& device);

}  // namespace effects
