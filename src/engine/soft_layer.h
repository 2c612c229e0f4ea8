#pragma once

#include "engine/node.h"
#include "engine/painter.h"

namespace engine {

// A group for soft light, which the platform may paint at half the resolution (platform::Canvas::beginSoftLayer).
// Only what is drawn additively belongs in it, and nothing sharp.
class SoftLayer : public Group {
 public:
  explicit SoftLayer(Group& parent) : Group(parent) {}

  void paint(Painter& painter) override {
    painter.beginSoftLayer();
    Group::paint(painter);
    painter.endSoftLayer();
  }
};

}  // namespace engine
