#pragma once

#include "engine/shapes.h"
#include "modals/modal_window.h"

namespace uix {

// Where the open tab lies in the shop's body.
inline constexpr float kTabTop = 82;
inline constexpr Size kTabSize{ModalWindow::kBody.width, ModalWindow::kBody.height - kTabTop};

// The hairline between two rows of the shop.
inline void addSeparator(engine::Group& tab, float y) {
  tab.add<engine::Rectangle>(Rect{11, y, 278, 0.5}, Color{122, 60, 23});
}

}  // namespace uix
