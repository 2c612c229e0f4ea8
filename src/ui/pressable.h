#pragma once

#include <functional>

#include "engine/node.h"

namespace uix {

using Action = std::function<void()>;

// The touch model of every widget. It takes the focus when a finger goes down on it. A release within 32 points of
// its bounds is a tap; going farther away cancels the press.
class Pressable : public engine::Group {
 public:
  bool isDisabled = false;
  Action onPress;
  Action onRelease;

 protected:
  explicit Pressable(Group& parent);

  virtual void showPressed(bool /*pressed*/) {}

  // While false, a touch does nothing.
  virtual bool isReady() const { return !isDisabled; }

  // While false, a touch goes on to what lies below.
  virtual bool takesTouches() const { return true; }

  // Comes just before `onRelease`.
  virtual void onTap() {}

 private:
  void track(const Touch& touch);
  void letGo();
};

}  // namespace uix
