#pragma once

#include "screens/screen.h"

namespace screens {

// Shown while the server is under maintenance. It asks again every half minute, and leaves when the server is back.
class MaintenanceScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void createScene() override;
  void enterScene() override;

  void addApology(Rect area);
  void check();
  void askToExit();

  engine::Timer nextCheck_;
};

}  // namespace screens
