/*
 * Brings a client up in one pass of the constructor: the initialiser list builds the parts, with
 * prepared and launched slipping work in between them, and the body then defines the scenes and
 * enters the first. The destructor empties the stage while the other members still exist.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "platform/analytics.h"
#include "platform/mixer.h"
#include "platform/notifications.h"

namespace app {
namespace {

constexpr int kRelentlessLaunches = 25;

// What comes before the settings are read and the sounds loaded.
const platform::Platform& prepared(const platform::Platform& platform) {
  platform.mixer.preferAmbientMix();
  seedFromClock(platform);
  return platform;
}

// What comes between the settings and the cache.
const uix::Context& launched(const uix::Context& ui, platform::LaunchOptions launch) {
  const bool hidden = ui.device.android && ui.settings.statusbar == 0;
  ui.platform.system.setStatusBar(hidden ? platform::StatusBar::Hidden : platform::StatusBar::Dark);
  // services_ is not built yet at this point, so a LocalNotifications made for this one call does
  // the scheduling.
  if (launch.fromLocalNotification) services::LocalNotifications(ui).Schedule();
  return ui;
}

// Both functions hold `ads` by reference, so it has to outlive the stack that calls them.
uix::ModalStack::BannerAd bannerOf(services::Advertising& ads) {
  return {.hide = [&ads] { ads.hideBannerAd(); }, .allowAndShow = [&ads] { ads.allowAndShowBannerAd(); }};
}

}  // namespace

App::App(const platform::Platform& platform, core::Config config, platform::LaunchOptions launch,
         base::HashCost hashCost)
    : kit_(prepared(platform), std::move(config)),
      ui_(launched(kit_.context(), launch)),
      bg_(effects::newBackground(ui_.stage.root(), ui_.device)),
      scenes_(ui_.stage.root().add<engine::SceneManager>()),
      services_(ui_, scenes_, hashCost),
      modals_(ui_, bannerOf(services_.ads)),
      context_{ui_, services_, modals_, scenes_},
      listeners_(ui_, services_) {
  platform.analytics.start(ui_.config.analytics_key);
  platform.notifications.setBadgeNumber(0);
  // 24 unlocks nothing, 25 does, and a higher count asks for the unlock again at each start.
  if (ui_.settings.relentless >= kRelentlessLaunches) {
    services_.achievements.StoreUnlock(services::achievement::kRelentless);
  }

  // gotoScene picks a scene by its name, so the names are given first.
  defineScenes(context_, bg_);
  scenes_.effect = {500ms};
  scenes_.gotoScene(services_.session.homeScene());
}

// The screens refer to the services, which go before the stage does.
App::~App() {
  ui_.stage.clear();
}

}  // namespace app
