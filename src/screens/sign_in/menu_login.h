#pragma once

#include "screens/sign_in/sign_in_screen.h"
#include "ui/text_field.h"

namespace screens {

// Sign-in and registration with a user name and a password.
class MenuLogin : public SignInScreen {
 public:
  using SignInScreen::SignInScreen;

 private:
  enum class Purpose { SignIn, Registration };

  void addControls(Group& controls) override;
  void fillFooter(Group& footer) override;
  void goBack() override { moveTo(core::scene::kLoginSelect); }

  void submit(Purpose purpose);
  // The key of the message that refuses the fields; empty when they will do.
  std::string_view refusal(Purpose purpose) const;

  uix::TextField* name_ = nullptr;
  uix::TextField* password_ = nullptr;
};

}  // namespace screens
