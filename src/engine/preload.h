#pragma once

#include <utility>

#include "engine/node.h"
#include "engine/painter.h"

namespace engine {

// Draws one clear speck of a frame. That keeps its texture loaded, and whatever the driver compiles to draw it, ready
// for a moment that must not stutter.
class Preload : public Node {
 public:
  Preload(Group& parent, Frame frame, platform::Blend blend = platform::Blend::Normal)
      : Node(parent), frame_(std::move(frame)), blend_(blend) {}

  Rect localBounds() const override { return {}; }
  void paint(Painter& painter) override { painter.draw(frame_, {0, 0, 1, 1}, kClear, blend_); }

 private:
  bool hitTest(Point, std::vector<Node*>&) override { return false; }

  Frame frame_;
  platform::Blend blend_;
};

}  // namespace engine
