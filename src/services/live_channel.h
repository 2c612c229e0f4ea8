#pragma once

#include <deque>
#include <functional>
#include <string>

#include "services/channel_client.h"

namespace services {

// The user's live channel, for the one scene that listens. Repeats are dropped, errors counted and the channel rebuilt
// here. A chat message has been stored as unread before the subscriber hears of it; all else is up to the subscriber.
class LiveChannel {
 public:
  // Guard both.
  struct Subscriber {
    std::function<void(const ChannelMessage&)> onMessage;
    // Thirty errors came in a row. It may be empty.
    std::function<void()> onLost;
  };

  LiveChannel(const uix::Context& ui, DbManager& db, const Session& session, const Net& net);

  // For enterScene and exitScene.
  void connectLiveChannel(Subscriber subscriber);
  void unsubscribe();

 private:
  void onMessage(const ChannelMessage& message);
  void onError();
  bool handle_live_message(const std::string& id);

  DbManager& db_;
  Subscriber subscriber_;
  std::deque<std::string> handled_live_messages_;
  int live_errors_ = 0;
  ChannelClient gamesocket_;
};

}  // namespace services
