#pragma once

#include "engine/node.h"

namespace effects {

struct FlashOptions {
  Point position;
  // One flare in place of two.
  bool isShort = false;
};

// A flare in front within the group. It removes itself.
void newFlash(engine::Group& group, FlashOptions options);

}  // namespace effects
