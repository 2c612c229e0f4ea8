/*
 * Builds a window with a switch for the status bar and a row of radio buttons for the push mode. A
 * touch on a radio button is stored and passed on to the account service at once. The switch asks
 * in a native alert first, and a yes stores the choice and asks the system to end the app. The
 * marks are drawn from the stored settings when the window opens.
 */
#include "modals/device_settings_modal.h"

#include <array>

#include "core/translations.h"
#include "modals/form_modal.h"
#include "modals/mascot.h"
#include "services/services.h"
#include "ui/style.h"

namespace uix {
namespace {

// By push mode.
constexpr std::array kPushLabels{"settings_menu.push_off", "settings_menu.push_all", "settings_menu.push_banner"};
// The labels set the number of modes, and with it the number of buttons and the size of `radios_`.
// A label's index is the value stored as `pushmode`.
constexpr int kPushModes = kPushLabels.size();

class DeviceSettingsModal : public FormModal {
 public:
  // The status bar's row does not check itself, so its mark stays as it was until the alert is
  // confirmed.
  DeviceSettingsModal(Group& parent, const DialogContext& context)
      : FormModal(parent, context, {.title = core::t("settings_menu.android_title")}),
        statusBar_(addRow({.icon = "modals/statusbar_icon",
                           .label = core::t("settings_menu.statusbar_label"),
                           .hasCheck = true,
                           .checked = ui_.settings.statusbar == 1,
                           .disableAutoCheck = true,
                           .onRelease = [this] { confirmStatusBar(); }},
                          39)) {
    addDivider(82);
    addHeading(core::t("settings_menu.push_label"), 110);
    for (int mode = 0; mode < kPushModes; ++mode) addRadioButton(mode);
    addMascot(ui_, content(), kBody);
    // Has to come after the loop, which fills the pointers in `radios_`.
    showPushMode();
  }

 private:
  void addRadioButton(int mode) {
    auto& button = content().add<Group>();
    // Modes 0, 1 and 2 stand 88 left of the middle, on it and 88 right of it.
    button.position = {kMiddle + 88.0F * static_cast<float>(mode - 1), 154};
    radios_[mode] = &button.add<engine::Sprite>(ui_.sheetNew, "modals/radio_btn");
    newWrappedText(ui_, button,
                   {.string = core::t(kPushLabels[mode]),
                    .limit = 9,
                    .font = core::bold,
                    .fontSize = 14,
                    .lineHeight = 1.1F,
                    .align = engine::Align::Center,
                    .textColor = kInk,
                    .shadowColor = kClear,
                    .position = {0, 20}});
    button.onTouch = [this, mode](const Touch& touch) {
      // Chooses as soon as the touch begins, not on release.
      if (touch.phase == TouchPhase::Began) choosePushMode(mode);
      return true;
    };
  }

  void choosePushMode(int mode) {
    // Touching the chosen mode again makes no sound, writes nothing and does not call the service.
    if (ui_.settings.pushmode == mode) return;
    ui_.audio.PlaySFX(core::Sound::BUTTON_TAP);
    ui_.settings.pushmode = mode;
    ui_.settings.write();
    // The call is given no mode, so the new one is stored before it.
    context_.services.account.setPushMode();
    showPushMode();
  }

  void showPushMode() {
    for (int mode = 0; mode < kPushModes; ++mode) radios_[mode]->showFrame(mode == ui_.settings.pushmode ? 2 : 1);
  }

  void confirmStatusBar() {
    // The state that the player would switch to, not the present one. The alert's title and its
    // confirming button share one text.
    const bool showing = ui_.settings.statusbar == 0;
    const std::string title = core::t(showing ? "alert.show_statusbar_title" : "alert.hide_statusbar_title");
    const std::string message = core::t(showing ? "alert.show_statusbar_message" : "alert.hide_statusbar_message");
    ui_.platform.native.showAlert({title, message, {title, core::t("alert.cancel_button")}},
                                  guard([this, showing](platform::AlertAnswer answer) {
                                    // The confirming button is the first here, so 0 means yes.
                                    if (answer == 0) setStatusBar(showing);
                                  }));
  }

  // Every layout depends on it, so it takes a new launch.
  void setStatusBar(bool shown) {
    statusBar_.setCheck(shown);
    ui_.settings.statusbar = shown ? 1 : 0;
    // Written before the exit is requested, so that the next launch finds the new value.
    ui_.settings.write();
    ui_.platform.system.requestExit();
  }

  ModalButton& statusBar_;
  std::array<engine::Sprite*, kPushModes> radios_{};
};

}  // namespace

ModalWindow& newDeviceSettingsModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<DeviceSettingsModal>(context);
}

}  // namespace uix
