/*
 * Puts a help picture over a shade and fills it with device and account facts, a way to the
 * support site and a reset button. The parts are children of panel_, whose origin is the picture's
 * top left corner, so their positions are those within the picture. The overlay takes itself away
 * through remove(), on its close button or after a confirmed reset.
 */
#include "modals/help_modal.h"

#include <fmt/core.h>

#include "core/translations.h"
#include "engine/native_view.h"
#include "services/services.h"
#include "ui/button.h"
#include "ui/shade.h"

namespace uix {
namespace {

// The picture, in the coordinates of the panel.
constexpr Rect kPanel{0, 0, 312, 275};
constexpr float kMiddle = kPanel.center().x;

std::string factsFor(const Context& ui, const core::UserRecord& user) {
  return fmt::format("Model: {}\nBramblix version: {} {}\nUsername: {}\nUser id: {}", ui.platform.system.device().model,
                     core::version, ui.config.is_premium ? "PREMIUM" : "FREE", user.user_name, user.id);
}

// Android is tested first, so its devices get 16 whatever the iPad flag says.
float factsFontSize(const core::Device& device) {
  if (device.android) return 16;
  return device.iPad ? 15 : 7.5F;
}

class HelpModal : public engine::Group {
 public:
  HelpModal(Group& parent, const DialogContext& context)
      : Group(parent), ui_(context.ui), services_(context.services), panel_(add<Group>()) {
    // The panel was added in the initialiser list, so the shade goes behind it.
    newShade(ui_, *this, 0.8F).toBack();
    // The panel is placed by its corner, so half the picture, 156 by 137.5, is taken off the
    // screen's centre.
    panel_.position = ui_.device.center() - kPanel.center();
    panel_.add<engine::Image>(ui_.image("help_modal.png")).anchor = kTopLeft;
    addCloseButton();
    addFacts();
    addText(
        "Please search the support site and perform a RESET before contacting us.\n\n"
        "If you still need help, please include the above information along with a detailed description of the "
        "problem.",
        128);
    addButton("modals/wide_btn", "GO TO SUPPORT", 182, [this] { openSupportSite(); });
    addText("A complete refresh of all human games and inventory settings will be performed.", 216);
    addButton("modals/wide_red_btn", "RESET NOW", 248, [this] { confirmReset(); });
  }

 private:
  void addCloseButton() {
    newButton(ui_, panel_,
              {.images = buttonFrames(ui_, "header/close_btn"),
               .width = 56,
               .height = 56,
               .scale = 0.7F,
               .position = kPanel.at(kTopRight) + Point{-13, 11},
               .onRelease = withTapSound(ui_, [this] { remove(); })});
  }

  void addFacts() {
    auto box = ui_.platform.native.newTextBox(
        {.text = factsFor(ui_, services_.session.user()), .fontSize = factsFontSize(ui_.device)});
    // The native box is moved into a node, which gives it a place and a size of 172 by 60 within
    // the panel.
    panel_.add<engine::NativeView>(Size{172, 60}, std::move(box)).position = {193, 61};
  }

  void addText(std::string text, float y) {
    newShadowText(ui_, panel_,
                  {.string = std::move(text),
                   .font = core::normal,
                   .fontSize = 11,
                   .width = 276,
                   .align = engine::Align::Center,
                   .position = {kMiddle, y}});
  }

  void addButton(std::string_view frame, std::string label, float y, Action onRelease) {
    newButton(ui_, panel_,
              {.images = buttonFrames(ui_, frame),
               .label = std::move(label),
               .fontSize = 15,
               .scale = 0.9F,
               .position = {kMiddle, y},
               .onRelease = std::move(onRelease)});
  }

  void openSupportSite() const { ui_.platform.system.openURL(ui_.config.support_site + "/discussions/problems"); }

  // Nothing is reset until the player agrees. The answer comes later, so it goes through guard().
  void confirmReset() {
    ui_.platform.native.showAlert({core::t("alert.restore_title"),
                                   core::t("alert.restore_message"),
                                   {core::t("btn.restore"), core::t("btn.cancel")}},
                                  guard([this](platform::AlertAnswer answer) {
                                    // The answer is the button's place in the list above, so 0 is
                                    // the restore button; other answers leave the data and the
                                    // dialog as they are.
                                    if (answer != 0) return;
                                    services_.account.restore();
                                    // Stays last, because the restore is reached through a member
                                    // of this dialog.
                                    remove();
                                  }));
  }

  const Context& ui_;
  services::Services& services_;
  Group& panel_;
};

}  // namespace

engine::Group& newHelpModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<HelpModal>(context);
}

}  // namespace uix
