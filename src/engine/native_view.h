#pragma once

#include <memory>

#include "engine/shapes.h"
#include "platform/native.h"

namespace engine {

// Gives a native control a place in the display tree: it follows the node's bounds and opacity, and goes with it.
class NativeView : public Shape {
 public:
  NativeView(Group& parent, Size boxSize, std::unique_ptr<platform::Control> control);

  void paint(Painter&) override {}

 protected:
  platform::Control& control() const { return *control_; }
  void retire() override;

 private:
  std::unique_ptr<platform::Control> control_;
};

}  // namespace engine
