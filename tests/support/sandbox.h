#pragma once

#include "support/player.h"
#include "ui/kit.h"

namespace support {

struct Setup {
  DeviceKind device = DeviceKind::Tall;
  core::Edition edition = core::Edition::Paid;
  std::uint64_t seed = 1;
  // Changes the edition's default configuration.
  std::function<void(core::Config&)> configure;

  core::Config config() const {
    core::Config result = core::defaultConfig(edition);
    if (configure) configure(result);
    return result;
  }
};

// An empty stage with the widget kit, for trying anything below the app.
class Sandbox : public Player {
 public:
  explicit Sandbox(const Setup& setup = {})
      : Player(setup.device, setup.seed), kit_(device.interfaces(), setup.config()) {}

  const uix::Context& ui() const { return kit_.context(); }
  engine::Stage& stage() override { return ui().stage; }
  engine::Group& root() { return stage().root(); }

 private:
  void runFrame(Duration elapsed) override {
    device.advance(elapsed);
    stage().advance(elapsed);
  }

  uix::Kit kit_;
};

}  // namespace support
