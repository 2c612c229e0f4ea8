#pragma once

#include "screens/sign_in/sign_in_screen.h"

namespace screens {

// The choice between the social network and a user name.
class MenuLoginSelect : public SignInScreen {
 public:
  using SignInScreen::SignInScreen;

 private:
  void addControls(Group& controls) override;
  void fillFooter(Group& footer) override;
  void goBack() override;
};

}  // namespace screens
