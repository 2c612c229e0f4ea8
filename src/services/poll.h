#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/net.h"

namespace services {

// What a poll reply has changed in the cache and the user.
struct PollChanges {
  // Match ids.
  std::vector<std::string> deleted;
  std::vector<std::string> games;
  bool invitations = false;
  bool inventory = false;
};

// Asks the server for all that differs from the cache, and stores it. It never touches `current_game`.
class Poll {
 public:
  Poll(const uix::Context& ui, DbManager& db, Session& session, Net& net);

  // Hears of every good reply, once that is stored. The showing scene fills it, guarded, when it is entered.
  std::function<void(const PollChanges&)> pollCallback;

  // Does nothing while a poll is in flight or nobody is signed in. The reply hides the activity indicator.
  void pullData();

  // Polls unless the last poll ended within the last five seconds.
  void pullUnlessRecent();

  // The reply in flight is dropped, and the next poll may go at once.
  void abandon();

 private:
  void onReply(const ServerReply& reply);
  PollChanges merge(const ServerReply& reply);

  const uix::Context& ui_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  // The session whose poll is in flight.
  engine::Watch inFlight_;
  std::optional<Timestamp> last_poll_;
  engine::Lifetime replies_;
};

}  // namespace services
