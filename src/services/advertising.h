#pragma once

#include <memory>

#include "engine/scene.h"
#include "platform/ads.h"
#include "ui/context.h"

namespace services {

// When the free edition shows its ads. In the paid edition only promoteVellumix does anything.
class Advertising {
 public:
  Advertising(const uix::Context& ui, const engine::SceneManager& scenes);

  // A resume clears it, so that full-screen ads start afresh.
  bool ads_initialized = false;
  // The full-screen ad, which may be null, and whether it is ready to show.
  std::unique_ptr<platform::Ad> fullscreenAd;
  bool adLoaded = false;
  // Cleared while something covers the games list.
  bool canShowBanner = false;

  // Asked on leaving the match screen: whether to go by way of the interstitial.
  bool shouldShowAd();

  // Makes a new banner, which shows once it has loaded.
  void startBannerAd(float height);
  // Only on the games list, and only while canShowBanner holds.
  void showBannerAd();
  // For whoever has stopped covering the games list.
  void allowAndShowBannerAd();
  // Clears canShowBanner too.
  void hideBannerAd();

  // Counts a visit to the games list, and offers our other game at every eleventh until the player has decided.
  void promoteVellumix();

 private:
  void initializeAds();
  void startAds();
  void loadFullscreenAd();
  void fullscreenAdListener(platform::AdEvent event);
  void startAdBanners(float bannerHeight);
  void onPromotionAnswer(int button);

  const uix::Context& ui_;
  const engine::SceneManager& scenes_;
  bool adSessionStarted_ = false;
  Timestamp lastFullscreen_;
  std::unique_ptr<platform::Ad> bannerAd_;
  engine::Scope scope_;
};

}  // namespace services
