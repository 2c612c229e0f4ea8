/*
 * Shows a waiting picture for a quarter of a second, then goes on to the scene named by the
 * manager's `nextScene`.
 */
#include "screens/transit_screen.h"

#include "services/services.h"
#include "ui/text.h"

namespace screens {

void TransitScreen::createScene() {
  auto& wumpet = add<engine::Image>(ui_.image("wumpet_wait.png"));
  wumpet.position = ui_.device.center();
  uix::newShadowText(ui_, *this,
                     {.string = "Please wait...",
                      .font = core::bold,
                      .fontSize = 32,
                      .shadowY = 1.5,
                      .anchor = kBottom,
                      .position = wumpet.bounds().at(kTop)});
}

void TransitScreen::enterScene() {
  ui_.state.global_resume = nullptr;
  // `nextScene` is read when the timer fires, so it has to be set by then.
  after(250ms, [this] { context_.scenes.gotoScene(context_.scenes.nextScene); });
  services_.ads.hideBannerAd();
}

}  // namespace screens
