#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/epoch.h"
#include "server/message.h"

namespace server {

// Something that a user's open clients should hear of.
struct Notice {
  enum class Type { Update, RoundStarted, Notify, Chat };

  std::string userId;
  Type type = Type::Update;
  std::string message;
  std::int64_t gameId = 0;
};

// The long polls of all users. Messages are kept in memory only: a cursor that reaches back further than they do gets
// an "update" in their place, and the client's poll brings what it has missed.
class LiveChannel {
 public:
  void publish(const Notice& notice, Time now);
  void wait(const std::string& userId, const std::string& cursor, Respond respond, Time now);
  void tick(Time now);

 private:
  // A user, and a number that grows.
  using Key = std::pair<std::string, std::int64_t>;

  struct Expiry {
    Time at;
    Key key;
  };

  std::string cursorAt(std::int64_t number) const;
  std::vector<std::string> messagesAfter(const std::string& userId, const std::string& cursor) const;
  Response responseOf(const std::vector<std::string>& messages) const;
  void endWait(const Key& key, const Response& response);
  std::vector<Key> waitsOf(const std::string& userId) const;

  static std::string newRunName();

  std::string run_ = newRunName();
  std::int64_t lastMessage_ = 0;
  std::int64_t lastForgotten_ = 0;
  std::map<Key, std::string> messages_;
  std::deque<Expiry> messageExpiries_;

  std::int64_t lastWait_ = 0;
  std::map<Key, Respond> waits_;
  std::deque<Expiry> waitExpiries_;
};

}  // namespace server
