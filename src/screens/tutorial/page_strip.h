#pragma once

#include <functional>
#include <vector>

#include "ui/context.h"

namespace screens {

// Full-screen pictures side by side, which the player swipes through.
class PageStrip : public engine::Group {
 public:
  // The first page lies on `area`. `onPage` is given the page, from 1, at the end of every swipe.
  PageStrip(Group& parent, const uix::Context& ui, const std::vector<engine::Frame>& pages, Rect area,
            std::function<void(int)> onPage);

 private:
  void follow(const Touch& touch);
  void settle(float dragged);
  float restingX() const { return -static_cast<float>(currentPage_ - 1) * ui_.device.screenW; }

  const uix::Context& ui_;
  int pageCount_;
  std::function<void(int)> onPage_;
  int currentPage_ = 1;
  float touchStartX_ = 0;
  engine::Tween slide_;
};

}  // namespace screens
