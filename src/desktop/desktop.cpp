#include "desktop/desktop.h"

#include "core/device.h"

namespace desktop {

Desktop::Desktop(const Options& options)
    : config(options.config),
      system(options.device.info, prepareDirectories(options.dataDirectory), config),
      window(config.is_premium ? "Bramblix" : "Bramblix Free", core::Device(system.device()).screen(),
             system.directories().resources / "assets/images/icon@2x.png"),
      canvas(window, system.directories().resources / "assets/fonts"),
      http(config.certificate),
      overlay(canvas, system),
      native(overlay, system, options.device, config),
      notifications(system.directories().documents),
      store(overlay, http, config, system.directories().documents),
      gameNetwork(overlay, clock, system.directories().documents, [](const std::string& id) { return id; }),
      socialNetwork(overlay, http, config, system.directories().documents),
      ads(overlay),
      platform{clock,         random, system,      canvas,        mixer, native,   http,
               notifications, store,  gameNetwork, socialNetwork, ads,   analytics} {}

void Desktop::draw(platform::Application& application) {
  window.beginFrame();
  application.draw();
  overlay.stage().draw();
  window.endFrame();
}

}  // namespace desktop
