#pragma once

#include <string>
#include <string_view>

#include "screens/screen.h"
#include "ui/pressable.h"

namespace screens {

// What the three sign-in screens share: the logo, the Wumpet among its tiles, the footer and the way back.
class SignInScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  // The origin of `controls` is the middle of the logo's lower edge. They have 130 points to themselves.
  virtual void addControls(Group& controls) = 0;
  // The origin of `footer` is the middle of its wooden bar.
  virtual void fillFooter(Group& footer) = 0;
  virtual void goBack() = 0;

  void moveTo(std::string_view scene) { context_.scenes.gotoScene(scene, engine::kNoTransition); }
  void addBackButton(Group& footer, std::string caption);

 private:
  void createScene() final;
  void enterScene() final;
  void addFooter();
  void addMascot();
  void addLogo();
};

}  // namespace screens
