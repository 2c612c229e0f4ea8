#pragma once

#include <map>
#include <string>

#include "platform/clock.h"

namespace platform {

struct LocalNotification {
  Timestamp due;
  std::string alert;
  int badge = 0;
  std::map<std::string, std::string> custom;
};

// Local notifications and the number on the app's icon. Push registration arrives through Application.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void schedule(LocalNotification notification) = 0;
  virtual void cancelAll() = 0;

  virtual int badgeNumber() const = 0;
  virtual void setBadgeNumber(int number) = 0;
};

}  // namespace platform
