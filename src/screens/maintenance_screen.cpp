/*
 * Shows an apology and keeps asking whether the server is back, by timer and by the reconnect
 * button. Both ways lead to check, which starts the next wait and sends the request. When the
 * service reports back, the user is taken to the session's home scene.
 */
#include "screens/maintenance_screen.h"

#include "core/translations.h"
#include "services/services.h"
#include "ui/header.h"

namespace screens {

void MaintenanceScreen::createScene() {
  uix::Header& header = uix::newHeader(ui_, *this);
  header.addRightButton("header/close_btn", [this] { askToExit(); });
  const uix::Button& reconnect = uix::newButton(ui_, *this,
                                                {.images = uix::buttonFiles(ui_, "login/login_btn.png"),
                                                 .label = "Reconnect",
                                                 .fontSize = 18,
                                                 .position = {ui_.device.centerX, ui_.device.screenB - 34},
                                                 .onRelease = [this] { check(); }});
  // The header and the button are made first because the apology is centred in the space left
  // between them.
  const float top = header.bounds().bottom();
  addApology({ui_.device.screenL, top, ui_.device.screenW, reconnect.bounds().y - top});
}

void MaintenanceScreen::addApology(Rect area) {
  constexpr Color kDeepWater{4, 36, 58, 170};
  auto& apology = add<Group>();
  const auto addText = [&](std::string text, int limit, std::string_view font, float fontSize, float y) {
    uix::newWrappedText(ui_, apology,
                        {.string = std::move(text),
                         .limit = limit,
                         .font = font,
                         .fontSize = fontSize,
                         .lineHeight = 1.2F,
                         .align = engine::Align::Center,
                         .position = {0, y}});
  };
  uix::newShadowText(ui_, apology, {.string = "We're sorry!", .font = core::bold, .fontSize = 32, .shadowY = 1.5});
  apology.add<engine::Image>(ui_.image("wumpet_error.png")).position.y = 112;
  // Added before the two texts so that it lies behind them.
  apology.add<engine::Rectangle>(Rect::around({0, 209}, {296, 101}, kTop), kDeepWater).cornerRadius = 10;
  addText("The servers are currently out of reach. We'll be back shortly.", 40, core::bold, 16, 216);
  addText(
      "Once the servers are back to normal, you'll be redirected back to the game automatically.\n"
      "You may also tap the button below to try a manual reconnect.",
      60, core::normal, 11, 262);
  // Comes last, since centring the group depends on the parts it holds.
  apology.place(kCenter, area.center());
}

void MaintenanceScreen::enterScene() {
  services_.ads.hideBannerAd();
  check();
}

void MaintenanceScreen::check() {
  // Without this, each tap on the button would start a second chain of checks. A tap 10 seconds
  // after a check moves the next one from 20 seconds away to 30.
  nextCheck_.cancel();
  // Set before the request goes out, so the checks go on even if no answer comes.
  nextCheck_ = after(30s, [this] { check(); });
  // The home scene is looked up when the answer arrives, not when the question is sent.
  services_.maintenance.check(guard([this] { context_.scenes.gotoScene(services_.session.homeScene()); }));
}

void MaintenanceScreen::askToExit() {
  ui_.platform.native.showAlert(
      {core::t("alert.exit_title"), core::t("alert.exit_message"), {core::t("btn.ok"), core::t("btn.cancel")}},
      guard([this](platform::AlertAnswer answer) {
        // Answers count from 0 in the order of the buttons, so 0 is OK.
        if (answer == 0) ui_.platform.system.requestExit();
      }));
}

}  // namespace screens
