#include "ui/shade.h"

namespace uix {
namespace {

engine::Rectangle& addShade(engine::Group& parent, const Rect& area, float alpha, bool isHitTestable) {
  auto& shade = parent.add<engine::Rectangle>(area, kBlack);
  shade.alpha = alpha;
  shade.isHitTestable = isHitTestable;
  shade.swallowTouches();
  return shade;
}

}  // namespace

engine::Rectangle& newShade(const Context& ui, engine::Group& parent, float alpha, bool isHitTestable) {
  const Rect screen = ui.device.screen();
  return addShade(parent, Rect::around(parent.toLocal(screen.center()), screen.size()), alpha, isHitTestable);
}

engine::Rectangle& newBoundedShade(const engine::Node& object, float alpha, bool isHitTestable) {
  return addShade(*object.parent(), object.bounds(), alpha, isHitTestable);
}

}  // namespace uix
