#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scheduler.h"
#include "engine/types.h"

namespace engine {

class Group;
class Painter;
class Stage;

// Where a node's properties should go. Those left out are not touched; the others start from what they are when the
// delay is over.
struct Transition {
  Duration time = 500ms;
  Duration delay{};
  Ease ease = Ease::Linear;
  std::optional<Point> position;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  bool endless = false;
  bool reflect = false;
  std::function<void()> onComplete;
};

// A display object. Its parent owns it: make one with Group::add, whose first argument every constructor takes.
class Node : public Scope {
 public:
  virtual ~Node() = default;

  Point position;
  Point scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  bool isVisible = true;
  // Takes touches even while it is hidden or transparent.
  bool isHitTestable = false;

  // Each phase of a touch goes to what lies under the finger, topmost first and a group after its children, until a
  // handler returns true. A node that has the focus gets the rest of the touch alone.
  std::function<bool(const Touch&)> onTouch;

  // Keeps every touch from what lies below.
  void swallowTouches();

  void takeFocus();
  void releaseFocus();
  bool hasFocus() const;

  Stage& stage() const { return stage_; }
  // Null for the root and for a removed node.
  Group* parent() const { return parent_; }

  // Ends the lifetimes of this node and its children at once. The memory stays until the running event is over, so a
  // handler may remove its own object and go on.
  void remove();

  void toFront();
  void toBack();

  void setScale(float factor) { scale = {factor, factor}; }
  Tween transition(Transition to);

  // The layout box: in the node's own coordinates, in its parent's and on the stage. Hidden children count.
  virtual Rect localBounds() const = 0;
  Rect bounds() const;
  Rect stageBounds() const;
  float width() const { return bounds().width; }
  float height() const { return bounds().height; }

  // Moves the node so that this place of its bounds lies on `point`.
  void place(Anchor anchor, Point point);

  Transform transform() const { return Transform::of(position, rotation, scale); }
  Transform stageTransform() const;
  Point toStage(Point local) const { return stageTransform().apply(local); }
  Point toLocal(Point onStage) const { return stageTransform().unapply(onStage); }

  // With that of its ancestors; 0 when any of them is hidden.
  float opacity() const;

  // Draws the node in its own coordinates.
  virtual void paint(Painter& painter) = 0;

 protected:
  explicit Node(Group& parent);

  // Ends the lifetime without leaving the tree.
  virtual void retire() { end(); }

  // Whether the node lies under `point`, in its own coordinates. A group appends its children that do.
  virtual bool hitTest(Point point, std::vector<Node*>& /*hits*/) { return localBounds().contains(point); }

 private:
  friend class Group;
  friend class Stage;
  Node(Stage& stage, Scheduler& scheduler);

  Stage& stage_;
  Group* parent_ = nullptr;
};

// Holds other nodes, later ones in front. Widgets derive from it.
class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(parent) {}

  // Nothing is drawn or touched outside it, and it is then the group's bounds.
  struct Clip {
    Rect area;
    float cornerRadius = 0;
  };
  std::optional<Clip> clip;

  // Makes a T from this group and the arguments, in front of the other children.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }

  template <class T>
  T& add(typename T::Options options) {
    return static_cast<T&>(adopt(std::make_unique<T>(*this, std::move(options))));
  }

  // Takes a node over from its parent, in front of the other children.
  void insert(Node& node);
  void removeChildren();
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  Rect localBounds() const override;
  void paint(Painter& painter) override;

 protected:
  void retire() override;
  bool hitTest(Point point, std::vector<Node*>& hits) override;

  // Sees a touch before the descendant that has the focus. True cancels the touch there and takes the focus.
  virtual bool interceptTouch(const Touch&) { return false; }

  // The mouse wheel turned over this group. False leaves it to the parent.
  virtual bool onWheel(float /*distance*/) { return false; }

 private:
  friend class Node;
  friend class Stage;
  Group(Stage& stage, Scheduler& scheduler) : Node(stage, scheduler) {}

  Node& adopt(std::unique_ptr<Node> node);
  std::unique_ptr<Node> release(Node& child);

  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine
