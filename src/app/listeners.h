#pragma once

#include <optional>
#include <string>

#include "ui/context.h"

namespace services {
struct Services;
}

namespace app {

void seedFromClock(const platform::Platform& platform);

// What the app does when the platform tells it something.
class Listeners {
 public:
  // Starts counting the time in the foreground.
  Listeners(const uix::Context& ui, services::Services& services);

  bool onBackKey();
  void onSuspend();
  void onResume();
  void onNotification(const std::optional<std::string>& token);

 private:
  void armAchievementsTimer();
  void clearBadge();

  const uix::Context& ui_;
  services::Services& services_;
  engine::Scope scope_;
  engine::Timer achievementsTimer_;
};

}  // namespace app
