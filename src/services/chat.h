#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/net.h"

namespace services {

// A match's conversation. Failures are shown here and reach no listener. Guard the listeners.
class Chat {
 public:
  Chat(const uix::Context& ui, DbManager& db, Session& session, Net& net);

  // Marks the match as read at once, in the cache and in `current_game`. The listener comes when there is at least one
  // message; the newest is first.
  void getMessages(const std::string& gameId, std::function<void(const std::vector<core::ChatMessage>&)> onMessages);

  void send(const std::string& gameId, const std::string& text, std::function<void()> onSent);

 private:
  const uix::Context& ui_;
  DbManager& db_;
  Session& session_;
  Net& net_;
};

}  // namespace services
