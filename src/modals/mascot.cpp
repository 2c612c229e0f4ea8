/*
 * Scales the figure to 0.7, or less in a low room, and stands it just above the room's bottom
 * edge.
 */
#include "modals/mascot.h"

#include <algorithm>

#include "ui/animations.h"

namespace uix {

void addMascot(const Context& ui, engine::Group& parent, Rect room) {
  const Rect inside = room.grownBy(-4);
  engine::Group& wumpet = newReadingWumpet(ui, parent);
  wumpet.setScale(std::min(0.7F, inside.height / wumpet.height()));
  wumpet.place(kBottom, inside.at(kBottom));
}

}  // namespace uix
