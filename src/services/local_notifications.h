#pragma once

#include "ui/context.h"

namespace services {

// The reminders that call the player back over the next two months.
class LocalNotifications {
 public:
  explicit LocalNotifications(const uix::Context& ui) : ui_(ui) {}

  // Replaces those that are scheduled.
  void Schedule() const;

 private:
  const uix::Context& ui_;
};

}  // namespace services
