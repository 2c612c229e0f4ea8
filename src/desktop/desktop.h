#pragma once

#include "desktop/curl_http.h"
#include "desktop/desktop_system.h"
#include "desktop/native/desktop_native.h"
#include "desktop/native/overlay.h"
#include "desktop/options.h"
#include "desktop/presenter.h"
#include "desktop/sandbox/sandbox_ads.h"
#include "desktop/sandbox/sandbox_analytics.h"
#include "desktop/sandbox/sandbox_game_network.h"
#include "desktop/sandbox/sandbox_social_network.h"
#include "desktop/sandbox/sandbox_store.h"
#include "desktop/sandbox/stored_notifications.h"
#include "desktop/sdl_canvas.h"
#include "desktop/sdl_mixer.h"
#include "desktop/window.h"
#include "engine/redraw_canvas.h"
#include "platform/platform.h"

namespace desktop {

// Every part of the platform, each after those that it uses. It must outlive the application.
struct Desktop {
  explicit Desktop(const Options& options);

  void draw(platform::Application& application);

  const core::Config config;
  SystemClock clock;
  platform::Random random;
  DesktopSystem system;
  Window window;
  Presenter presenter;
  SdlCanvas windowCanvas;
  // What the application and the overlay draw on.
  engine::RedrawCanvas canvas;
  SdlMixer mixer;
  CurlHttp http;
  Overlay overlay;
  DesktopNative native;
  StoredNotifications notifications;
  SandboxStore store;
  SandboxGameNetwork gameNetwork;
  SandboxSocialNetwork socialNetwork;
  SandboxAds ads;
  SandboxAnalytics analytics;
  const platform::Platform platform;
};

}  // namespace desktop
