#pragma once

#include <optional>

#include "desktop/native/key.h"
#include "engine/node.h"

namespace desktop {

// Covers the screen. While it is the topmost of its kind, no touch or key reaches anything else.
class Modal : public engine::Group {
 public:
  explicit Modal(engine::Group& parent) : Group(parent) {}

  // A key that no text field in it wanted.
  virtual void press(Key) {}

 private:
  friend class Overlay;

  // The number of the first frame that the overlay put on the screen with it.
  std::optional<int> firstFrame_;
};

}  // namespace desktop
