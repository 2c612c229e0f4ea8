/*
 * Shows the poster, waits a second, then shows a full-screen ad if one is ready and moves on to
 * the games list.
 */
#include "screens/interstitial_screen.h"

#include "engine/shapes.h"
#include "modals/upgrade_alert.h"
#include "screens/shore.h"
#include "services/services.h"

namespace screens {

void InterstitialScreen::createScene() {
  newShore(ui_, *this);
  add<engine::Image>(ui_.image("ad/ad.png")).position = ui_.device.center();

  auto& badge = add<engine::Image>(ui_.image(ui_.device.ios ? "ad/apple_app_store.png" : "ad/google_play.png"));
  badge.position = {ui_.device.centerX, ui_.device.screenB - 68};
  badge.onTouch = [this](const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) uix::openPaidEditionPage(ui_);
    return true;
  };
}

void InterstitialScreen::enterScene() {
  ui_.state.global_resume = nullptr;
  services_.ads.hideBannerAd();
  after(1s, [this] { showAd(); });
}

void InterstitialScreen::showAd() {
  const services::Advertising& ads = services_.ads;
  // An ad may be loaded without being a full-screen one, so both are checked.
  if (ads.adLoaded && ads.fullscreenAd) {
    ads.fullscreenAd->show();
    leave();
  } else {
    // With the first second included, the poster stays for 5 seconds if some ad is loaded and 6 if
    // none is.
    after(ads.adLoaded ? 4s : 5s, [this] { leave(); });
  }
}

}  // namespace screens
