#include "screens/tutorial/intro.h"

#include <fmt/core.h>

#include "screens/tutorial/page_strip.h"
#include "services/services.h"
#include "ui/header.h"

namespace screens {
namespace {

constexpr int kPages = 8;

}  // namespace

void Intro::createScene() {
  addPages();
  addPager();
  uix::newHeader(ui_, *this).addRightButton("header/close_btn", uix::withTapSound(ui_, [this] { close(); }));
}

void Intro::enterScene() {
  ui_.state.move_back = guard([this] { close(); });
  services_.ads.hideBannerAd();
}

void Intro::addPages() {
  std::vector<engine::Frame> pages;
  for (int page = 1; page <= kPages; ++page) pages.push_back(ui_.image(fmt::format("tutorial/tutorial_{}.png", page)));
  add<PageStrip>(ui_, pages, [this](int page) { setPage(page); });
}

void Intro::addPager() {
  auto& pager = add<Group>();
  for (int i = 0; i < kPages; ++i) {
    dots_.push_back(&pager.add<engine::Sprite>(ui_.sheetNew, "intro/pager_"));
    dots_.back()->position.x = 20.0F * static_cast<float>(i);
  }
  pager.place(kCenter, {ui_.device.centerX, ui_.device.screenB - 14});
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
