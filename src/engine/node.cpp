/*
 * Keeps the display tree: who owns a node, how it moves, where it lies, and what is painted or
 * touched. A group owns its children and each child points back to it, so adopt and release have
 * to keep the list and parent_ in step. Removing a node ends its lifetime and hands it to the
 * stage's removed_ list, so the object outlasts the call. Painting runs through the children from
 * first to last and hit testing from last to first, so what is in front is found first.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/painter.h"
#include "engine/stage.h"

namespace engine {
namespace {

struct Pose {
  Point position;
  Point scale;
  float rotation;
  float alpha;
};

void blend(Node& node, const Pose& from, const Transition& to, float share) {
  if (to.x) node.position.x = std::lerp(from.position.x, *to.x, share);
  if (to.y) node.position.y = std::lerp(from.position.y, *to.y, share);
  if (to.scale) node.scale = {std::lerp(from.scale.x, *to.scale, share), std::lerp(from.scale.y, *to.scale, share)};
  if (to.rotation) node.rotation = std::lerp(from.rotation, *to.rotation, share);
  // Back and elastic easings go outside 0 to 1. The other properties may overshoot with them, but
  // alpha is held in range.
  if (to.alpha) node.alpha = std::clamp(std::lerp(from.alpha, *to.alpha, share), 0.0F, 1.0F);
}

bool isSeen(const Node& node) {
  return node.isVisible && node.alpha > 0;
}

auto findChild(std::vector<std::unique_ptr<Node>>& children, const Node& child) {
  return std::ranges::find(children, &child, &std::unique_ptr<Node>::get);
}

}  // namespace

Node::Node(Stage& stage, Scheduler& scheduler) : Scope(scheduler), stage_(stage) {}

Node::Node(Group& parent) : Scope(parent.scheduler()), stage_(parent.stage()), parent_(&parent) {
  // The group's own retire has already run and will not reach a child made afterwards, so the
  // child ends here.
  if (!parent.isAlive()) end();
}

void Node::swallowTouches() {
  onTouch = [this](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) takeFocus();
    return true;
  };
}

void Node::takeFocus() {
  stage_.focus_ = *this;
}

void Node::releaseFocus() {
  if (hasFocus()) stage_.focus_ = {};
}

bool Node::hasFocus() const {
  return stage_.focus_.get() == this;
}

// Retiring comes first, while the node is still in the tree. release then clears parent_, so a
// second call only retires again.
void Node::remove() {
  retire();
  if (parent_) stage_.removed_.push_back(parent_->release(*this));
}

void Node::toFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The others keep their order: bringing b forward in a, b, c, d gives a, c, d, b.
  if (const auto self = findChild(siblings, *this); self != siblings.end()) std::rotate(self, self + 1, siblings.end());
}

void Node::toBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  if (const auto self = findChild(siblings, *this); self != siblings.end()) {
    std::rotate(siblings.begin(), self, self + 1);
  }
}

Tween Node::transition(Transition to) {
  if (to.position) {
    to.x = to.position->x;
    to.y = to.position->y;
  }
  // A given position has replaced x and y by now. The callback is moved out before the lambda
  // copies `to`, so the step function does not hold it as well.
  TweenOptions options{to.time, to.delay, to.ease, to.endless, to.reflect, std::exchange(to.onComplete, {})};
  return tween(std::move(options), [this, to, from = std::optional<Pose>()](float share) mutable {
    if (!from) from = Pose{position, scale, rotation, alpha};
    blend(*this, *from, to, share);
  });
}

Rect Node::bounds() const {
  return transform().apply(localBounds());
}

Rect Node::stageBounds() const {
  return stageTransform().apply(localBounds());
}

void Node::place(Anchor anchor, Point point) {
  // The bounds move along with position, so adding the gap is enough: a corner at (30, 40) wanted
  // at (50, 40) adds (20, 0).
  position = position + point - bounds().at(anchor);
}

Transform Node::stageTransform() const {
  return parent_ ? parent_->stageTransform() * transform() : transform();
}

float Node::opacity() const {
  if (!isVisible) return 0;
  return parent_ ? parent_->opacity() * alpha : alpha;
}

Node& Group::adopt(std::unique_ptr<Node> node) {
  // A node may have removed itself while it was being built.
  auto& owner = node->parent_ ? children_ : stage().removed_;
  return *owner.emplace_back(std::move(node));
}

// Gives null when the child is not in the list yet, as when it removes itself in its constructor.
// The cleared parent_ then tells adopt where to put it.
std::unique_ptr<Node> Group::release(Node& child) {
  child.parent_ = nullptr;
  const auto found = findChild(children_, child);
  if (found == children_.end()) return nullptr;
  auto node = std::move(*found);
  children_.erase(found);
  return node;
}

void Group::insert(Node& node) {
  if (!node.parent_) return;
  auto owned = node.parent_->release(node);
  // Must be set before adopt, which would otherwise file the node under the stage's removed ones.
  node.parent_ = this;
  adopt(std::move(owned));
  if (!isAlive()) node.retire();
}

void Group::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

void Group::retire() {
  Node::retire();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->retire();
}

Rect Group::localBounds() const {
  if (clip) return clip->area;
  std::optional<Rect> all;
  for (const auto& child : children_) {
    const Rect box = child->bounds();
    // An empty box is skipped, or it would stretch the union to wherever it happens to lie.
    if (box.size() != Size{}) all = all ? all->united(box) : box;
  }
  return all.value_or(Rect{});
}

void Group::paint(Painter& painter) {
  if (clip) painter.clipTo(clip->area, clip->cornerRadius);
  for (const auto& child : children_) {
    if (!isSeen(*child)) continue;
    const Painter::Layer layer(painter, child->transform(), child->alpha);
    child->paint(painter);
  }
}

bool Group::hitTest(Point point, std::vector<Node*>& hits) {
  if (clip && !clip->area.contains(point)) return false;
  const std::size_t before = hits.size();
  // A child's own descendants are appended before the child. With A behind B and both under the
  // point, the list gets B, then A, and the caller adds this group after them.
  for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
    Node& child = **next;
    if (!child.isAlive() || !(isSeen(child) || child.isHitTestable)) continue;
    if (child.hitTest(child.transform().unapply(point), hits)) hits.push_back(&child);
  }
  return hits.size() > before;
}

}  // namespace engine
