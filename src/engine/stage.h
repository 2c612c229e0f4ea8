#pragma once

#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/painter.h"
#include "engine/scheduler.h"

namespace engine {

// A display tree with its time and its finger.
class Stage {
 public:
  // `screen` is the visible screen in content coordinates.
  Stage(platform::Canvas& canvas, Assets& assets, Rect screen);
  ~Stage();

  Group& root() { return root_; }
  Scheduler& scheduler() { return scheduler_; }
  Assets& assets() const { return assets_; }
  platform::Canvas& canvas() const { return canvas_; }
  const Rect& screen() const { return screen_; }

  // Destroys every node now. For an owner whose nodes refer to things that go before the stage does.
  void clear();

  void advance(Duration elapsed);
  void draw();

  // True when a handler took it.
  bool touch(const Touch& touch);

  // Goes to the topmost node that listens to touches there, and up through its ancestors.
  bool wheel(Point position, float distance);

  // The nodes that a touch there would be offered to, in order.
  std::vector<Node*> listenersAt(Point position);

 private:
  friend class Group;
  friend class Node;

  void destroyRemoved();
  bool deliver(const Touch& touch);
  void cancelFocusedTouch(Touch touch);
  void offerToInterceptors(const Touch& touch);

  platform::Canvas& canvas_;
  Assets& assets_;
  Rect screen_;
  Scheduler scheduler_;
  Painter painter_;
  Ref<Node> focus_;
  std::vector<std::unique_ptr<Node>> removed_;
  Group root_;
};

}  // namespace engine
