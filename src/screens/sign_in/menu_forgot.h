#pragma once

#include "screens/sign_in/sign_in_screen.h"
#include "ui/text_field.h"

namespace screens {

// Asks the server to mail a link that resets the password.
class MenuForgot : public SignInScreen {
 public:
  using SignInScreen::SignInScreen;

 private:
  void addControls(Group& controls) override;
  void fillFooter(Group& footer) override;
  void goBack() override { moveTo(core::scene::kLogin); }

  void reset();
  void openRequestPage(const std::string& url);

  uix::TextField* nameOrEmail_ = nullptr;
};

}  // namespace screens
