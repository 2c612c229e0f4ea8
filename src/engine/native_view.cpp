#include "engine/native_view.h"

namespace engine {

NativeView::NativeView(Group& parent, Size boxSize, std::unique_ptr<platform::Control> control)
    : Shape(parent, boxSize), control_(std::move(control)) {
  eachFrame([this](Duration) { control_->show(stageBounds(), opacity()); });
}

// The control may be in the middle of calling its listener, so it is only hidden here, and destroyed with the node.
void NativeView::retire() {
  Shape::retire();
  control_->show({}, 0);
}

}  // namespace engine
