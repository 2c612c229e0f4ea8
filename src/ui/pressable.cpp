/*
 * Turns raw touches into presses and taps. The focus is the only record of a press: track() takes
 * it on Began, and letGo() does nothing without it, so it can be called at any time.
 */
#include "ui/pressable.h"

namespace uix {
namespace {

constexpr float kSlop = 32;

// Takes a copy, because a handler may replace itself.
void call(const Action& handler) {
  if (const Action action = handler) action();
}

}  // namespace

Pressable::Pressable(Group& parent) : Group(parent) {
  onTouch = [this](const Touch& touch) {
    const bool taken = takesTouches();
    if (taken && isReady()) {
      track(touch);
    } else {
      letGo();
    }
    return taken;
  };
}

void Pressable::track(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    showPressed(true);
    takeFocus();
    call(onPress);
  } else if (touch.phase == TouchPhase::Cancelled || !stageBounds().grownBy(kSlop).contains(touch.position)) {
    letGo();
  } else if (touch.phase == TouchPhase::Ended && hasFocus()) {
    // The press ends before the handlers run, so they find the widget released.
    letGo();
    onTap();
    call(onRelease);
  }
}

void Pressable::letGo() {
  if (!hasFocus()) return;
  showPressed(false);
  releaseFocus();
}

}  // namespace uix
