#pragma once

#include "engine/node.h"
#include "ui/context.h"

namespace uix {

// The experience bar on its plate, with a divider below, as it heads a dialog. It drains from full to the player's
// share. Its origin is the middle of the plate's top edge.
engine::Group& newExpBar(const Context& ui, engine::Group& parent, int experience);

void addExpBarLabel(engine::Group& parent, Point position);

}  // namespace uix
