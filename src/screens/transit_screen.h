#pragma once

#include "screens/screen.h"

namespace screens {

// A short wait on the way to the scene manager's `nextScene`, so that even the scene that asked is built afresh.
class TransitScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void createScene() override;
  void enterScene() override;
};

}  // namespace screens
