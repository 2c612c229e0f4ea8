/*
 * Shows the tutorial pictures in a swipeable strip with a row of dots beneath. The strip reports
 * its page after a swipe, and `setPage` marks the dot that belongs to it. Closing, by the header
 * button or the way back, records the tutorial as seen and moves to the games list.
 */
#include "screens/tutorial/intro.h"

#include <fmt/core.h>

#include "screens/tutorial/page_strip.h"
#include "services/services.h"
#include "ui/header.h"

namespace screens {
namespace {

constexpr int kPages = 8;
constexpr float kPagerHeight = 24;

// A page's picture leaves room for the header and the pager, but none for a status bar as well. It shrinks until its
// lesson fits between `top` and `bottom`.
Rect pageArea(Size picture, float centerX, float top, float bottom) {
  constexpr float kLessonTop = 68;
  constexpr float kLessonHeight = 388;
  const float scale = std::min(1.0F, (bottom - top) / kLessonHeight);
  // Puts the lesson's middle, 262 points down the unscaled picture, midway between `top` and
  // `bottom`. With 64 and 258 the scale is 0.5 and y is 161 - 131 = 30, so the lesson starts at 30
  // + 34 = 64.
  const float y = (top + bottom) / 2 - (kLessonTop + kLessonHeight / 2) * scale;
  return Rect::around({centerX, y}, {picture.width * scale, picture.height * scale}, kTop);
}

}  // namespace

void Intro::createScene() {
  uix::Header& header = uix::newHeader(ui_, *this);
  header.addRightButton("header/close_btn", uix::withTapSound(ui_, [this] { close(); }));
  addPages(header.bounds().bottom());
  addPager();
}

void Intro::enterScene() {
  ui_.state.move_back = guard([this] { close(); });
  services_.ads.hideBannerAd();
}

void Intro::addPages(float top) {
  std::vector<engine::Frame> pages;
  for (int page = 1; page <= kPages; ++page) pages.push_back(ui_.image(fmt::format("tutorial/tutorial_{}.png", page)));
  const Rect area = pageArea(pages.front().size, ui_.device.centerX, top, ui_.device.screenB - kPagerHeight);
  // The strip is added after the header and fills the screen, so it goes to the back to leave the
  // close button uncovered.
  add<PageStrip>(ui_, pages, area, [this](int page) { setPage(page); }).toBack();
}

void Intro::addPager() {
  auto& pager = add<Group>();
  for (int i = 0; i < kPages; ++i) {
    dots_.push_back(&pager.add<engine::Sprite>(ui_.sheetNew, "intro/pager_"));
    dots_.back()->position.x = 20.0F * static_cast<float>(i);
  }
  pager.place(kCenter, {ui_.device.centerX, ui_.device.screenB - 14});
  // Needs all the dots in place, since `setPage` indexes `dots_` up to `kPages`.
  setPage(1);
}

void Intro::setPage(int page) {
  for (int i = 0; i < kPages; ++i) dots_[i]->showFrame(i + 1 == page ? 2 : 1);
}

void Intro::close() {
  ui_.settings.seen_tutorial = 1;
  ui_.settings.write();
  context_.scenes.gotoScene(core::scene::kGames);
}

}  // namespace screens
