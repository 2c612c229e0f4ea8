#pragma once

#include <deque>
#include <string>

#include "ui/context.h"

namespace uix {

// The queue behind newNotification. Its first entry is the one on screen.
class Notifications {
 public:
  struct Entry {
    std::string text;
    NotificationKind kind = NotificationKind::Success;
    NotificationSound sound = NotificationSound::Pop;
  };

  void add(const Context& ui, Entry entry);
  const std::deque<Entry>& queue() const { return queue_; }

 private:
  void showFirst(const Context& ui);

  std::deque<Entry> queue_;
};

}  // namespace uix
