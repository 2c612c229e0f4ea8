#pragma once

#include "screens/screen.h"

namespace screens {

// The free edition's poster for the paid one, between a match and the games list. A full-screen ad follows it.
class InterstitialScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void createScene() override;
  void enterScene() override;

  void showAd();
  void leave() { context_.scenes.gotoScene(core::scene::kGames); }
};

}  // namespace screens
