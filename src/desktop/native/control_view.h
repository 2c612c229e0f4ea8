#pragma once

#include "engine/node.h"

namespace desktop {

// What a native control shows, with its origin at the top left of its frame. It starts hidden.
class ControlView : public engine::Group {
 public:
  explicit ControlView(engine::Group& parent) : Group(parent) { isVisible = false; }

  virtual void show(Rect frame, float opacity) {
    position = frame.at(kTopLeft);
    alpha = opacity;
    isVisible = opacity > 0;
    if (isVisible && frame.size() != size_) {
      size_ = frame.size();
      layOut();
    }
  }

 protected:
  // Empty until it is first shown.
  Rect area() const { return {0, 0, size_.width, size_.height}; }

  // The size has changed.
  virtual void layOut() = 0;

 private:
  Size size_;
};

}  // namespace desktop
