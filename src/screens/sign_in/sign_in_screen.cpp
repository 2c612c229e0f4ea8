/*
 * Builds the frame that the sign-in screens share and leaves its gaps to them. `createScene` adds
 * the footer, the mascot and the logo, calling the derived `fillFooter` and `addControls` on the
 * way. The `move_back` slot, filled on entry, and the button from `addBackButton` both end in the
 * derived `goBack`.
 */
#include "screens/sign_in/sign_in_screen.h"

#include "core/translations.h"
#include "screens/shore.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/button.h"

namespace screens {

void SignInScreen::createScene() {
  addFooter();
  addMascot();
  addLogo();
}

void SignInScreen::enterScene() {
  // Takes down an indicator that an earlier scene may have left on.
  services::setIndicator(ui_, false);
  // `exitScene` empties this slot, so it has to be filled on every entry, not once at creation.
  ui_.state.move_back = guard([this] { goBack(); });
  services_.ads.hideBannerAd();
}

void SignInScreen::addFooter() {
  newShore(ui_, *this);
  auto& footer = add<Group>();
  footer.position = {ui_.device.centerX, ui_.device.screenB - 19};
  fillFooter(footer);
}

void SignInScreen::addMascot() {
  const Point middle{ui_.device.centerX, ui_.device.screenB - (ui_.device.iPhone5 ? 185.0F : 160.0F)};
  auto& tiles = add<engine::Image>(ui_.image("tiles_login.png"));
  tiles.position = middle;
  // With `endless` and `reflect` the tiles drift back and forth between their starting pose and
  // one 2 points higher at 98% scale.
  tiles.transition({.time = 3s,
                    .ease = engine::Ease::InElastic,
                    .y = middle.y - 2,
                    .scale = 0.98F,
                    .endless = true,
                    .reflect = true});

  auto& wumpet = add<engine::Image>(ui_.image("wumpet_login.png"));
  wumpet.setScale(0.88F);
  wumpet.position = middle + Point{0, 8};
}

void SignInScreen::addLogo() {
  auto& controls = add<Group>();
  controls.position = {ui_.device.centerX, ui_.device.iPhone5 ? 125.0F : 100.0F};
  controls.add<engine::Image>(ui_.image("login/logo.png")).anchor = kBottom;
  addControls(controls);
}

void SignInScreen::addBackButton(Group& footer, std::string caption) {
  uix::newButton(ui_, footer,
                 {.images = uix::buttonFiles(ui_, "login/back_btn.png"),
                  .label = core::t("btn.back_left_space"),
                  .fontSize = 14,
                  .scale = 0.9F,
                  .position = {-100, 1},
                  .onRelease = uix::withTapSound(ui_, [this] { goBack(); })});
  uix::newShadowText(ui_, footer,
                     {.string = std::move(caption),
                      .font = core::bold,
                      .fontSize = 14,
                      .shrinkToWidth = 190,
                      .anchor = kLeft,
                      .position = {-52, 0}});
}

}  // namespace screens
