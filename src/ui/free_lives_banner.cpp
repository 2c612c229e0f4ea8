/*
 * Puts two touch targets on the stage, a shade and then a picture, both wired through
 * closeOnTouch(), which runs the target's own action and then removes the banner.
 */
#include "ui/free_lives_banner.h"

#include "ui/animations.h"
#include "ui/shade.h"

namespace uix {

FreeLivesBanner::FreeLivesBanner(Group& parent, const Context& ui, Options options) : Group(parent) {
  closeOnTouch(newShade(ui, *this, 0.8F), [&state = ui.state, showBannerAd = std::move(options.showBannerAd)] {
    // Cleared first, so that showBannerAd() already finds the flag off.
    state.can_show_free_lives_banner = false;
    showBannerAd();
  });

  auto& picture = add<engine::Image>(ui.image("free_lives.png"));
  picture.position = ui.device.center();
  closeOnTouch(picture, std::move(options.onOpen));
  newCoin(ui, *this,
          {.frames = kHeartFrames,
           .onTime = 1s,
           .offTime = 1500ms,
           .scale = 0.5,
           .position = picture.bounds().at(kRight) - Point{28, 0.5}});
  ui.audio.PlaySFX(core::Sound::LIVES_EARNED);
}

void FreeLivesBanner::closeOnTouch(Node& node, Action action) {
  node.onTouch = [this, action = std::move(action)](const Touch& touch) {
    // The other phases of a touch are taken but ignored, so that one touch runs the action once.
    if (touch.phase != TouchPhase::Began) return true;
    action();
    close();
    return true;
  };
}

FreeLivesBanner& newFreeLivesBanner(const Context& ui, engine::Group& parent, FreeLivesBanner::Options options) {
  return parent.add<FreeLivesBanner>(ui, std::move(options));
}

}  // namespace uix
