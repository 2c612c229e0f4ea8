/*
 * Offers one pair of fields for two purposes, signing in and registering. Both submit buttons run
 * `submit` with their own purpose; it asks `refusal` for the key of a message and calls the
 * sign-in service only when that key is empty. The fields are made in `addControls`, which has to
 * run before any submit.
 */
#include "screens/sign_in/menu_login.h"

#include "core/translations.h"
#include "core/utils.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/button.h"

namespace screens {
namespace {

constexpr int kLongestName = 15;
constexpr int kShortestPassword = 3;

}  // namespace

void MenuLogin::addControls(Group& controls) {
  name_ = &uix::newTextField(ui_, controls, {.text = core::t("placeholder.username"), .position = {0, 20}});
  password_ = &uix::newTextField(ui_, controls,
                                 {.text = core::t("placeholder.only_password"), .isSecure = true, .position = {0, 55}});

  // The captures by reference hold only while `addControls` runs, so the release handler, which is
  // called later, takes its own copy of `purpose`.
  const auto addSubmit = [&](Purpose purpose, std::string_view image, std::string_view label, float x) {
    uix::newButton(ui_, controls,
                   {.images = uix::buttonFiles(ui_, image),
                    .label = core::t(label),
                    .fontSize = 20,
                    .scale = 0.76F,
                    .position = {x, 94},
                    .onRelease = uix::withTapSound(ui_, [this, purpose] { submit(purpose); })});
  };
  addSubmit(Purpose::SignIn, "login/login_btn.png", "label.login_upper", -62);
  addSubmit(Purpose::Registration, "login/register_btn.png", "label.register_upper", 62);

  uix::newTextButton(ui_, controls,
                     {.width = 200,
                      .height = 24,
                      .label = core::t("label.oops_forgot_password"),
                      .font = core::bold,
                      .fontSize = 13,
                      .labelColor = {Color{250, 255, 199}, Color{255, 255, 0}},
                      .position = {0, 124},
                      .onRelease = uix::withTapSound(ui_, [this] { moveTo(core::scene::kForgot); })});
}

void MenuLogin::fillFooter(Group& footer) {
  addBackButton(footer, core::t("label.changed_mind"));
}

void MenuLogin::submit(Purpose purpose) {
  ui_.platform.native.hideKeyboard();
  if (const std::string_view key = refusal(purpose); !key.empty()) {
    services::showNotice(ui_, {.title = "alert.required_field_title", .message = core::t(key)});
  } else if (purpose == Purpose::SignIn) {
    services_.signIn.login(name_->text(), password_->text());
  } else {
    services_.signIn.signUp(name_->text(), password_->text());
  }
}

std::string_view MenuLogin::refusal(Purpose purpose) const {
  using core::Utils::GetLength;
  // The first check that fails decides the message, so with both fields empty only the missing
  // name is reported.
  if (name_->isEmpty()) return "alert.username_required_message";
  // A name of 15 passes and one of 16 is refused, but only on registration; signing in sets no
  // upper limit.
  if (purpose == Purpose::Registration && GetLength(name_->text()) > kLongestName) {
    return "alert.username_too_long_message";
  }
  // Two characters are refused and three pass; an empty password gets this same message.
  if (GetLength(password_->text()) < kShortestPassword) return "alert.password_required_message";
  return {};
}

}  // namespace screens
