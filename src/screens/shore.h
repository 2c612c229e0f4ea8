#pragma once

#include "engine/shapes.h"
#include "ui/context.h"

namespace screens {

// The sand, the treasure and the wooden bar across the bottom of the screen.
inline engine::Image& newShore(const uix::Context& ui, engine::Group& parent) {
  auto& shore = parent.add<engine::Image>(ui.image("login/footer.png"));
  shore.size.width = ui.device.screenW;
  shore.place(kBottom, ui.device.screen().at(kBottom));
  return shore;
}

}  // namespace screens
