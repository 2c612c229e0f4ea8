/*
 * Drives a tree of nodes: it advances their time, draws them and routes touches and the wheel to
 * them. A touch goes to the listeners under it until one takes the focus; from then on the focused
 * node alone receives it, unless a group above takes it over. Removed nodes are destroyed after
 * the callbacks of a frame, not during them.
 */
#include "engine/stage.h"

#include <utility>

namespace engine {

Stage::Stage(platform::Canvas& canvas, Assets& assets, Rect screen)
    : canvas_(canvas),
      assets_(assets),
      screen_(screen),
      painter_(canvas, assets, screen.at(kTopLeft)),
      root_(*this, scheduler_) {}

Stage::~Stage() {
  // Done in the body, while all members still exist for the nodes' destructors to use.
  clear();
}

void Stage::clear() {
  root_.removeChildren();
  destroyRemoved();
}

// A destructor may remove further nodes.
void Stage::destroyRemoved() {
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Stage::advance(Duration elapsed) {
  scheduler_.advance(elapsed);
  destroyRemoved();
}

void Stage::draw() {
  const Painter::Layer layer(painter_, root_.transform(), root_.alpha);
  root_.paint(painter_);
  painter_.flush();
}

bool Stage::touch(const Touch& touch) {
  // A new touch may begin before the last one ended; the node that held that one is told of its
  // cancelling first.
  if (touch.phase == TouchPhase::Began) cancelFocusedTouch(touch);
  // Offered before delivery, so a group that takes over receives this very move.
  if (touch.phase == TouchPhase::Moved && focus_) offerToInterceptors(touch);
  const bool taken = deliver(touch);
  // Cleared only after delivery, so a handler still has the focus when the touch ends.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) focus_ = {};
  return taken;
}

// Handlers are copied before they are called, since one may replace itself.
bool Stage::deliver(const Touch& touch) {
  if (focus_) {
    if (const auto handler = focus_->onTouch) handler(touch);
    return true;
  }
  for (Node* node : listenersAt(touch.position)) {
    // An earlier handler in this loop may have removed a later node, hence the check.
    if (const auto handler = node->onTouch; handler && node->isAlive() && handler(touch)) return true;
  }
  return false;
}

void Stage::cancelFocusedTouch(Touch touch) {
  touch.phase = TouchPhase::Cancelled;
  if (focus_) deliver(touch);
  focus_ = {};
}

void Stage::offerToInterceptors(const Touch& touch) {
  for (Group* group = focus_->parent(); group; group = group->parent()) {
    if (!group->interceptTouch(touch)) continue;
    // Must come before the group takes the focus, because cancelling clears it.
    cancelFocusedTouch(touch);
    group->takeFocus();
    return;
  }
}

bool Stage::wheel(Point position, float distance) {
  const auto listeners = listenersAt(position);
  if (listeners.empty()) return false;
  // Only the first listener and its ancestors are asked, the innermost first.
  for (Node* node = listeners.front(); node; node = node->parent()) {
    if (auto* group = dynamic_cast<Group*>(node); group && group->onWheel(distance)) return true;
  }
  // A listener under the pointer uses up the wheel even if no group scrolls.
  return true;
}

std::vector<Node*> Stage::listenersAt(Point position) {
  std::vector<Node*> hits;
  if (root_.hitTest(root_.toLocal(position), hits)) hits.push_back(&root_);
  std::erase_if(hits, [](const Node* node) { return !node->onTouch; });
  return hits;
}

}  // namespace engine
