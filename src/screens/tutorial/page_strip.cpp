/*
 * Lays pages side by side in one group and moves the whole group with the finger. `follow` drags
 * it from its resting position, and the end of the touch goes to `settle`, which picks the page,
 * starts the slide and reports to `onPage`. Touches during a slide are swallowed.
 */
#include "screens/tutorial/page_strip.h"

#include "engine/shapes.h"

namespace screens {

PageStrip::PageStrip(Group& parent, const uix::Context& ui, const std::vector<engine::Frame>& pages, Rect area,
                     std::function<void(int)> onPage)
    : Group(parent), ui_(ui), pageCount_(static_cast<int>(pages.size())), onPage_(std::move(onPage)) {
  Rect screen = ui.device.screen();
  for (const engine::Frame& page : pages) {
    // A swipe may begin anywhere on the screen, which can be larger than the picture.
    add<engine::Rectangle>(screen);
    add<engine::Image>(page, area.size()).position = area.center();
    screen.x += screen.width;
    area.x += screen.width;
  }
  onTouch = [this](const Touch& touch) {
    if (!slide_.isPending()) follow(touch);
    return true;
  };
}

void PageStrip::follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    takeFocus();
    touchStartX_ = touch.position.x;
  }
  // A touch that began during a slide never took the focus, so its later moves and its end are
  // ignored.
  if (!hasFocus()) return;

  const float dragged = touch.position.x - touchStartX_;
  if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
    position.x = restingX() + dragged;
  } else {
    settle(dragged);
    releaseFocus();
  }
}

void PageStrip::settle(float dragged) {
  constexpr float kForwardSwipe = 25;
  // Dragging left by 26 goes forward and by 25 does not, while any drag to the right goes back. At
  // either end the page stays and the strip slides home.
  if (dragged < -kForwardSwipe && currentPage_ < pageCount_) {
    ++currentPage_;
  } else if (dragged > 0 && currentPage_ > 1) {
    --currentPage_;
  }
  ui_.audio.PlaySFX(core::Sound::SLIDE_PAGE);
  // `restingX` already answers for the new page here: page 3 on a screen 320 wide rests at -640.
  slide_ = transition({.time = 350ms, .ease = engine::Ease::OutQuad, .x = restingX()});
  onPage_(currentPage_);
}

}  // namespace screens
