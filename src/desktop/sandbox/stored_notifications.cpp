#include "desktop/sandbox/stored_notifications.h"

#include <utility>

#include "base/digest.h"
#include "desktop/sandbox/record_file.h"

namespace desktop {
namespace {

using platform::LocalNotification;

int badgeIn(const base::Json& record) {
  return static_cast<int>(base::integerAt(record, "badge").value_or(0));
}

LocalNotification notificationFrom(const base::Json& record) {
  LocalNotification notification{.due = platform::fromEpoch(base::integerAt(record, "due").value_or(0)),
                                 .alert = base::textAt(record, "alert").value_or(""),
                                 .badge = badgeIn(record)};
  for (const auto& [key, value] : base::memberOf(record, "custom").items()) {
    notification.custom[key] = base::asText(value).value_or("");
  }
  return notification;
}

}  // namespace

StoredNotifications::StoredNotifications(const std::filesystem::path& folder) : file_(folder / "notifications.json") {
  const base::Json record = readRecord(file_);
  for (const base::Json& entry : base::elementsOf(base::memberOf(record, "scheduled"))) {
    StoredNotifications::schedule(notificationFrom(entry));
  }
  badge_ = badgeIn(record);
  const auto token = base::idAt(record, "push_token");
  pushToken_ = token ? *token : base::hex(base::randomBytes(32));
  changed_ = !token;
}

void StoredNotifications::schedule(LocalNotification notification) {
  const auto place = std::ranges::upper_bound(scheduled_, notification.due, {}, &LocalNotification::due);
  scheduled_.insert(place, std::move(notification));
  changed_ = true;
}

void StoredNotifications::cancelAll() {
  changed_ |= !std::exchange(scheduled_, {}).empty();
}

void StoredNotifications::setBadgeNumber(int number) {
  changed_ |= std::exchange(badge_, number) != number;
}

bool StoredNotifications::takeDue(platform::Timestamp now) {
  const auto end = std::ranges::upper_bound(scheduled_, now, {}, &LocalNotification::due);
  if (end == scheduled_.begin()) return false;
  badge_ = (end - 1)->badge;
  scheduled_.erase(scheduled_.begin(), end);
  changed_ = true;
  return true;
}

void StoredNotifications::save() {
  if (!std::exchange(changed_, false)) return;
  base::Json scheduled = base::Json::array();
  for (const auto& [due, alert, badge, custom] : scheduled_) {
    scheduled.push_back({{"due", platform::toEpoch(due)}, {"alert", alert}, {"badge", badge}, {"custom", custom}});
  }
  base::writeJsonFile(file_, {{"push_token", pushToken_}, {"badge", badge_}, {"scheduled", scheduled}});
}

}  // namespace desktop
