/*
 * Covers the screen from inside any parent by converting the screen's centre into that parent's
 * coordinates; the size is passed unconverted.
 */
#include "ui/shade.h"

namespace uix {

engine::Rectangle& newShade(const Context& ui, engine::Group& parent, float alpha, bool isHitTestable) {
  const Rect screen = ui.device.screen();
  auto& shade = parent.add<engine::Rectangle>(Rect::around(parent.toLocal(screen.center()), screen.size()), kBlack);
  shade.alpha = alpha;
  shade.isHitTestable = isHitTestable;
  shade.swallowTouches();
  return shade;
}

}  // namespace uix
