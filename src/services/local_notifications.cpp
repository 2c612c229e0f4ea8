/*
 * Clears the badge and the scheduled notifications, then schedules the same reminder for sixteen
 * days, daily up to day 10 and ever more sparsely up to day 60.
 */
#include "services/local_notifications.h"

#include "platform/notifications.h"

namespace services {

void LocalNotifications::Schedule() const {
  platform::Notifications& notifications = ui_.platform.notifications;
  // Must come before the reminder is built: its badge is this number plus one, so 1 after the
  // reset.
  notifications.setBadgeNumber(0);
  notifications.cancelAll();

  platform::LocalNotification reminder{
      .alert = ui_.config.is_premium ? "Hey! Lot's of fun is waiting for you in Bramblix!"
                                     : "Don't forget to grab your daily FREE lives!",
      .badge = notifications.badgeNumber() + 1,
      .custom = {{"localnotification", "true"}},
  };
  const Timestamp now = ui_.platform.clock.now();
  for (const int day : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 45, 60}) {
    reminder.due = now + std::chrono::days(day);
    notifications.schedule(reminder);
  }
}

}  // namespace services
