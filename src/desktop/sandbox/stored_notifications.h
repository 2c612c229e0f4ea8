#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications.h"

namespace desktop {

// Keeps the reminders and the icon's badge number in the data directory. The desktop is shown neither.
class StoredNotifications : public platform::Notifications {
 public:
  explicit StoredNotifications(const std::filesystem::path& folder);
  ~StoredNotifications() override { save(); }
  StoredNotifications(const StoredNotifications&) = delete;
  StoredNotifications& operator=(const StoredNotifications&) = delete;

  void schedule(platform::LocalNotification notification) override;
  void cancelAll() override;
  int badgeNumber() const override { return badge_; }
  void setBadgeNumber(int number) override;

  // Made the first time, and the same ever after.
  const std::string& pushToken() const { return pushToken_; }

  // Drops the reminders that are due, leaving the latest one's badge number. False when there were none.
  bool takeDue(platform::Timestamp now);

  // Writes what has changed. Reminders come in series, and one write serves them all.
  void save();

 private:
  std::filesystem::path file_;
  std::string pushToken_;
  // Soonest first.
  std::vector<platform::LocalNotification> scheduled_;
  int badge_ = 0;
  bool changed_ = false;
};

}  // namespace desktop
