/*
 * Decides when the free edition's full-screen and banner ads appear, and counts visits towards an
 * alert for another game. Both kinds of ad wait out a short delay on scope_ and share one ad
 * session, which is started once. A full-screen ad is loaded ahead of need: the listener records
 * in adLoaded whether it is ready, and shouldShowAd only answers yes or no. A banner shows itself
 * on its Received event, if canShowBanner holds and the games list is the current scene.
 */
#include "services/advertising.h"

namespace services {
namespace {

constexpr Duration kAdDelay = 50ms;
constexpr auto kLongestWithoutAd = 300s;

constexpr int kLater = 1;
constexpr int kYes = 2;
// The promotion comes when its counter stands at 0.
constexpr int kAskLater = -10;
constexpr int kNeverAsk = 1;

}  // namespace

Advertising::Advertising(const uix::Context& ui, const engine::SceneManager& scenes)
    : ui_(ui), scenes_(scenes), lastFullscreen_(ui.platform.clock.now()), scope_(ui.stage.scheduler()) {}

void Advertising::initializeAds() {
  // ads_initialized can be cleared and startAds run again, so the session needs a flag of its own.
  if (std::exchange(adSessionStarted_, true)) return;
  ui_.platform.ads.startSession(ui_.config.AD_NETWORK_IDS, ui_.device.simulator);
}

void Advertising::startAds() {
  scope_.after(kAdDelay, [this] {
    initializeAds();
    loadFullscreenAd();
    ads_initialized = true;
  });
}

void Advertising::loadFullscreenAd() {
  adLoaded = false;
  fullscreenAd = ui_.platform.ads.createFullscreen([this](platform::AdEvent event) { fullscreenAdListener(event); });
  fullscreenAd->load();
}

void Advertising::fullscreenAdListener(platform::AdEvent event) {
  // Any other event, Closed among them, means that there is nothing ready to show.
  adLoaded = event == platform::AdEvent::Received;
  if (event == platform::AdEvent::NotReceived) fullscreenAd.reset();
  if (event == platform::AdEvent::Closed) loadFullscreenAd();
}

bool Advertising::shouldShowAd() {
  if (ui_.config.is_premium) return false;
  if (!ads_initialized) {
    startAds();
    return false;
  }
  if (!adLoaded) {
    loadFullscreenAd();
    return false;
  }
  const Timestamp now = ui_.platform.clock.now();
  // Every second question is due: a counter of 0 gives no and becomes 1, then 1 gives yes and goes
  // back to 0. More than 300 seconds without an ad make it due even at 0.
  const bool isDue = ui_.settings.fullscreens > 0 || now - lastFullscreen_ > kLongestWithoutAd;
  ui_.settings.fullscreens = isDue ? 0 : ui_.settings.fullscreens + 1;
  ui_.settings.write();
  if (isDue) lastFullscreen_ = now;
  return isDue;
}

void Advertising::startBannerAd(float height) {
  if (!ui_.config.is_premium) scope_.after(kAdDelay, [this, height] { startAdBanners(height); });
}

void Advertising::startAdBanners(float bannerHeight) {
  initializeAds();
  const Rect frame = Rect::around(ui_.device.screen().at(kBottom), {ui_.device.screenW, bannerHeight}, kBottom);
  bannerAd_ = ui_.platform.ads.createBanner(frame, [this](platform::AdEvent event) {
    if (event == platform::AdEvent::Received) showBannerAd();
  });
  // Set before the load, as the Received event shows the banner only while this holds.
  canShowBanner = true;
  bannerAd_->load();
}

void Advertising::showBannerAd() {
  if (bannerAd_ && canShowBanner && scenes_.currentName() == core::scene::kGames) bannerAd_->show();
}

void Advertising::allowAndShowBannerAd() {
  canShowBanner = true;
  showBannerAd();
}

void Advertising::hideBannerAd() {
  canShowBanner = false;
  if (!bannerAd_) return;
  bannerAd_->hide();
  // One that was on its way in would show after all.
  scope_.after(kAdDelay, [this] {
    // A banner allowed again within the delay stays. bannerAd_ is replaced but not set to null in
    // this class, so it needs no second check.
    if (!canShowBanner) bannerAd_->hide();
  });
}

void Advertising::promoteVellumix() {
  if (ui_.settings.hasPromotedVellumix != 0) {
    ++ui_.settings.hasPromotedVellumix;
    return ui_.settings.write();
  }
  ui_.platform.native.showAlert({"Vellumix",
                                 "Addicted to Bramblix? Chances are you'll love Vellumix equally much! :)\n\n"
                                 " Would you like to take a look?",
                                 {"No", "Later", "YES!"}},
                                scope_.guard([this](platform::AlertAnswer answer) {
                                  // An alert closed without an answer leaves the counter at 0, so
                                  // the next visit asks again.
                                  if (answer) onPromotionAnswer(*answer);
                                }));
}

void Advertising::onPromotionAnswer(int button) {
  // "Later" counts ten visits from -10 up to 0 and asks at the eleventh. "No" and "YES!" both
  // store 1, which counts on away from 0.
  ui_.settings.hasPromotedVellumix = button == kLater ? kAskLater : kNeverAsk;
  ui_.settings.write();
  if (button == kYes) ui_.platform.system.showStorePopup({ui_.config.vellumix_app_id, ui_.config.vellumix_bundle_id});
}

}  // namespace services
