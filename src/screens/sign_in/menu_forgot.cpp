/*
 * Takes a user name or e-mail address and asks the sign-in service to start a password reset. The
 * button runs `reset`, which checks the field and sends its text; the reply brings a URL, which
 * `openRequestPage` shows in a web modal. Closing that modal leads to the login scene.
 */
#include "screens/sign_in/menu_forgot.h"

#include "core/translations.h"
#include "core/utils.h"
#include "modals/web_modal.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/button.h"

namespace screens {

void MenuForgot::addControls(Group& controls) {
  nameOrEmail_ = &uix::newTextField(ui_, controls, {.text = core::t("placeholder.username"), .position = {0, 24}});
  uix::newShadowText(ui_, controls,
                     {.string = core::t("label.enter_to_reset"),
                      .font = core::bold,
                      .fontSize = 13,
                      .width = 240,
                      .align = engine::Align::Center,
                      .position = {0, 61}});
  uix::newButton(ui_, controls,
                 {.images = uix::buttonFiles(ui_, "login/login_btn.png"),
                  .label = core::t("btn.reset"),
                  .fontSize = 18,
                  .position = {0, 105},
                  .onRelease = uix::withTapSound(ui_, [this] { reset(); })});
}

void MenuForgot::fillFooter(Group& footer) {
  addBackButton(footer, core::t("label.got_password?"));
}

void MenuForgot::reset() {
  // An entry of one character, or none, gets the notice and sends nothing; two are enough.
  if (core::Utils::GetLength(nameOrEmail_->text()) < 2) {
    services::showNotice(ui_, {.message = core::t("alert.invalid_username_or_email_message")});
    return;
  }
  ui_.platform.native.hideKeyboard();
  // The reply comes later, when the player may have left this screen, hence the guard around a
  // handler that uses `this`.
  services_.signIn.forgotPassword(nameOrEmail_->text(),
                                  guard([this](const std::string& url) { openRequestPage(url); }));
}

void MenuForgot::openRequestPage(const std::string& url) {
  // A native field would show through the dialog.
  nameOrEmail_->isVisible = false;
  uix::newWebModal(context_.modals,
                   {.title = core::t("btn.request_new_password"),
                    .url = url,
                    .onClose = guard([this] { services::goThroughTransit(context_.scenes, core::scene::kLogin); })});
}

}  // namespace screens
