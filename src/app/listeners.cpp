/*
 * Answers the platform's events through the ui context and the services, and keeps one timer for
 * time in the foreground: the constructor and onResume start it, onSuspend cancels it.
 */
#include "app/listeners.h"

#include "platform/notifications.h"
#include "services/notices.h"
#include "services/services.h"

namespace app {
namespace {

// A handler that leaves its scene empties its own slot.
bool callSlot(const std::function<void()>& slot) {
  // Read before the call, since afterwards an emptied slot would look as if nobody had handled the
  // event.
  const bool isFilled = slot != nullptr;
  services::tell(slot);
  return isFilled;
}

}  // namespace

void seedFromClock(const platform::Platform& platform) {
  platform.random.seed(platform::toEpoch(platform.clock.now()));
}

Listeners::Listeners(const uix::Context& ui, services::Services& services)
    : ui_(ui), services_(services), scope_(ui.stage.scheduler()) {
  armAchievementsTimer();
}

bool Listeners::onBackKey() {
  return callSlot(ui_.state.move_back);
}

void Listeners::onSuspend() {
  if (ui_.state.user && ui_.config.is_premium) services_.localNotifications.Schedule();
  clearBadge();
  achievementsTimer_.cancel();
}

void Listeners::onResume() {
  seedFromClock(ui_.platform);
  ui_.platform.native.cancelWebPopup();
  clearBadge();
  services_.ads.ads_initialized = false;
  armAchievementsTimer();
  if (ui_.state.global_resume) {
    // The slot is read again when the delay ends, so the handler in place by then is the one
    // called.
    scope_.after(250ms, [this] {
      clearBadge();
      callSlot(ui_.state.global_resume);
    });
  }
  ui_.state.can_show_free_lives_banner = true;
}

void Listeners::onNotification(const std::optional<std::string>& token) {
  clearBadge();
  if (!token || token == ui_.state.device_token) return;
  // registerDeviceToken takes no argument, so the new token is stored first. An unchanged one
  // never gets here.
  ui_.state.device_token = token;
  services_.account.registerDeviceToken();
}

void Listeners::armAchievementsTimer() {
  // Each start counts the full ten minutes anew: nine minutes, a suspension and nine more unlock
  // nothing.
  achievementsTimer_.cancel();
  achievementsTimer_ =
      scope_.after(10min, [this] { services_.achievements.UnlockSpecific(services::achievement::kTimeWhat); });
}

void Listeners::clearBadge() {
  ui_.platform.notifications.setBadgeNumber(0);
}

}  // namespace app
