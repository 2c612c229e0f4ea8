#pragma once

#include "ui/context.h"

namespace uix {

// The reading Wumpet at the foot of the room that a short dialog leaves, no taller than that.
void addMascot(const Context& ui, engine::Group& parent, Rect room);

}  // namespace uix
