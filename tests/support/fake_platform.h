#pragma once

#include "platform/platform.h"
#include "support/fake_device.h"
#include "support/fake_http.h"
#include "support/fake_native.h"
#include "support/fake_services.h"

namespace support {

// A whole device on virtual time, with folders of its own.
class FakePlatform {
  // What the platform has yet to report. Declared first, since the fakes below refer to it.
  engine::Scheduler eventLoop_;
  engine::Scope events_{eventLoop_};

 public:
  explicit FakePlatform(DeviceKind kind = DeviceKind::Tall, std::uint64_t seed = 1) : random(seed), system(kind) {}

  FakeClock clock;
  platform::Random random;
  FakeSystem system;
  FakeCanvas canvas;
  FakeMixer mixer{events_, system};
  FakeNative native{events_};
  FakeHttp http{events_};
  FakeNotifications notifications;
  FakeStore store{events_};
  FakeGameNetwork gameNetwork{events_};
  FakeSocialNetwork socialNetwork{events_};
  FakeAdNetwork ads{events_};
  FakeAnalytics analytics;

  platform::Platform interfaces() {
    return {clock,         random, system,      canvas,        mixer, native,   http,
            notifications, store,  gameNetwork, socialNetwork, ads,   analytics};
  }

  // Moves the clock on, and delivers the replies and completions that fall due.
  void advance(Duration elapsed) {
    clock.sinceEpoch += elapsed;
    eventLoop_.advance(elapsed);
  }

  // The app has ended: nothing that it waited for will come. Files and the phone's services stay as they are.
  void endApp() {
    events_.renew();
    native.reset();
    http.reset();
    for (int channel = 1; channel <= platform::Mixer::kChannels; ++channel) mixer.stop(channel);
  }
};

}  // namespace support
