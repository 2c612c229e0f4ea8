#pragma once

#include "desktop/native/overlay.h"
#include "platform/ads.h"

namespace desktop {

// Shows pictures of our own, and asks nobody for them.
class SandboxAds : public platform::AdNetwork {
 public:
  explicit SandboxAds(Overlay& overlay) : overlay_(overlay) {}

  void startSession(const std::map<std::string, std::string>& /*appIds*/, bool /*testMode*/) override {}
  std::unique_ptr<platform::Ad> createFullscreen(std::function<void(platform::AdEvent)> listener) override;
  std::unique_ptr<platform::Ad> createBanner(Rect frame, std::function<void(platform::AdEvent)> listener) override;

 private:
  Overlay& overlay_;
};

}  // namespace desktop
