/*
 * Gives two ways to sign in: the social one starts at once through the sign-in service, the other
 * moves to the login scene. Going back from here asks the system to exit instead of moving to
 * another scene.
 */
#include "screens/sign_in/menu_login_select.h"

#include "core/translations.h"
#include "services/services.h"
#include "ui/button.h"

namespace screens {

void MenuLoginSelect::addControls(Group& controls) {
  // One `key` finds two texts: btn.login_facebook gives the label and
  // btn.login_facebook_description the description.
  const auto addChoice = [&](std::string_view image, const std::string& key, float y, uix::Action action) {
    uix::newButton(ui_, controls,
                   {.images = uix::buttonFiles(ui_, image),
                    .label = core::t(key),
                    .description = core::t(key + "_description"),
                    .fontSize = 18,
                    .position = {0, y},
                    .onRelease = uix::withTapSound(ui_, std::move(action))});
  };
  addChoice("login/facebook_btn.png", "btn.login_facebook", 40, [this] { services_.signIn.loginSocial(); });
  addChoice("login/username_btn.png", "btn.login_username_password", 102, [this] { moveTo(core::scene::kLogin); });
}

void MenuLoginSelect::fillFooter(Group& footer) {
  // The greeting is drawn anew each time the footer is filled.
  const std::string key = "welcome.welcome" + std::to_string(ui_.platform.random.between(1, 10));
  uix::newShadowText(ui_, footer, {.string = core::t(key), .font = core::bold, .fontSize = 14, .shrinkToWidth = 280});
}

void MenuLoginSelect::goBack() {
  ui_.platform.system.requestExit();
}

}  // namespace screens
