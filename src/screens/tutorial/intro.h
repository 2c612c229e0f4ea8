#pragma once

#include <vector>

#include "engine/sprite.h"
#include "screens/screen.h"

namespace screens {

// How to play, in eight pages.
class Intro : public Screen {
 public:
  using Screen::Screen;

 private:
  void createScene() override;
  void enterScene() override;

  void addPages(float top);
  void addPager();
  void setPage(int page);
  void close();

  std::vector<engine::Sprite*> dots_;
};

}  // namespace screens
