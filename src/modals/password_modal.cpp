/*
 * Shows two separate forms in one dialog: an e-mail address with its own save button above a
 * divider, and a change of password below it. Each button checks its own fields and either reports
 * a translated message or hands the text to the profile service. Neither form looks at the other's
 * fields.
 */
#include "modals/password_modal.h"

#include "core/translations.h"
#include "core/utils.h"
#include "modals/form_modal.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/style.h"

namespace uix {
namespace {

class PasswordModal : public FormModal {
 public:
  PasswordModal(Group& parent, const DialogContext& context)
      : FormModal(parent, context, {.title = "Password settings"}),
        email_(addField({.inputType = platform::InputType::Email}, 58)),
        old_(addPasswordField("placeholder.old_password", 216)),
        new_(addPasswordField("placeholder.new_password", 258)),
        confirm_(addPasswordField("placeholder.confirm_password", 300)) {
    email_.setText(context.services.session.user().email);
    addHeading("Add or edit e-mail", 24);
    addEmailNote();
    addButton(core::t("btn.save_email"), 138, withTapSound(ui_, [this] { checkShortly([this] { saveEmail(); }); }));
    addDivider(178);
    addButton(core::t("btn.set_password"), 352, withTapSound(ui_, [this] { setPassword(); }));
  }

 private:
  TextField& addPasswordField(std::string_view placeholderKey, float y) {
    return addField({.text = core::t(placeholderKey), .isSecure = true}, y);
  }

  void addEmailNote() {
    content().add<engine::Text>({.string = "If you ever need to reset your password, an email address in needed...",
                                 .font = {core::normal, 13},
                                 .color = kInk,
                                 .width = 230,
                                 .align = engine::Align::Center,
                                 .position = {kMiddle, 96}});
  }

  void saveEmail() {
    const std::string& email = email_.text();
    // Text of two or more characters without an '@' is refused: "ab" stops here, while "ab@" and
    // an empty field go on to the service.
    if (core::Utils::GetLength(email) > 1 && email.find('@') == std::string::npos) {
      refuse("alert.email_required_message");
    } else {
      context_.services.profile.saveEmail(email);
    }
  }

  void setPassword() {
    // The keys are string literals, so the view outlives the call that returned it.
    if (const std::string_view key = passwordRefusal(); !key.empty()) {
      services::showNotice(ui_, {.message = core::t(key)});
    } else {
      context_.services.profile.changePassword(old_.text(), new_.text());
    }
  }

  // The key of the message; empty when the fields will do.
  std::string_view passwordRefusal() const {
    // Bytes, not letters: in UTF-8 "né" is three bytes and passes.
    constexpr std::size_t kFewestBytes = 3;
    if (old_.text().size() < kFewestBytes) return "alert.enter_old_password_message";
    if (new_.text().size() < kFewestBytes) return "alert.password_required_message";
    // An empty confirmation is caught here too, since the new password has at least three bytes by
    // now.
    if (confirm_.text() != new_.text()) return "alert.passwords_do_not_match_message";
    return {};
  }

  // The initialisers run in this order, which adds the fields from top to bottom, at 58, 216, 258
  // and 300.
  TextField& email_;
  TextField& old_;
  TextField& new_;
  TextField& confirm_;
};

}  // namespace

ModalWindow& newPasswordModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<PasswordModal>(context);
}

}  // namespace uix
