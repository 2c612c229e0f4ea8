#pragma once

#include "engine/shapes.h"

namespace uix {

// The hairline between two rows of the shop.
inline void addSeparator(engine::Group& tab, float y) {
  tab.add<engine::Rectangle>(Rect{11, y, 278, 0.5}, Color{122, 60, 23});
}

}  // namespace uix
