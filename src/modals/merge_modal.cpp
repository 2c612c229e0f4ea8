/*
 * Asks for the name and password of an old account and hands them to the profile service once the
 * player has agreed. The button leads through checkShortly() to check(), which ends in refuse() or
 * confirm(); both take down the indicator that checkShortly() put up.
 */
#include "modals/merge_modal.h"

#include "core/translations.h"
#include "modals/form_modal.h"
#include "modals/mascot.h"
#include "services/notices.h"
#include "services/services.h"

namespace uix {
namespace {

class MergeModal : public FormModal {
 public:
  MergeModal(Group& parent, const DialogContext& context)
      : FormModal(parent, context, {.title = core::t("title.merge")}),
        username_(addField({.text = core::t("placeholder.your_old_username")}, 102)),
        password_(addField({.text = core::t("placeholder.only_password"), .isSecure = true}, 144)) {
    addInfoBar();
    addButton(core::t("btn.merge_uppercase"), 196, [this] { checkShortly([this] { check(); }); });
    addMascot(ui_, content(), kBody);
  }

 private:
  void addInfoBar() {
    constexpr Point kPlace{kMiddle, 40};
    content().add<engine::Image>(ui_.frame("modals/info_bar")).position = kPlace;
    newWrappedText(ui_, content(),
                   {.string = "Merge your old account with your Facebook account. Your human games and PREMIUM value "
                              "will be imported.",
                    .limit = 52,
                    .font = core::bold,
                    .fontSize = 11,
                    .lineHeight = 1.2F,
                    .align = engine::Align::Center})
        .place(kCenter, kPlace);
  }

  // The name is tested first, so with both fields empty the player is told about the name alone.
  void check() {
    if (username_.isEmpty()) {
      refuse("alert.username_required_message");
    } else if (password_.isEmpty()) {
      refuse("alert.password_required_message");
    } else {
      confirm();
    }
  }

  void confirm() {
    // The check is over and the next wait is for the player, so the indicator goes before the
    // alert appears.
    services::setIndicator(ui_, false);
    ui_.platform.native.showAlert(
        {core::t("alert.merge_title"), core::t("alert.merge_message"), {core::t("btn.yes_go"), core::t("btn.no")}},
        guard([this](platform::AlertAnswer answer) {
          // Reads the fields when the player agrees, not when the alert opens. An answer other
          // than the first button merges nothing.
          if (answer == 0) context_.services.profile.merge(username_.text(), password_.text());
        }));
  }

  TextField& username_;
  TextField& password_;
};

}  // namespace

ModalWindow& newMergeModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<MergeModal>(context);
}

}  // namespace uix
