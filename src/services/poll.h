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

// Asks the server for all that differs from the cache, and stores it. It never touches `current_game`. A reply that
// another one has overtaken could undo what that one stored, so it is dropped and the poll is sent again.
class Poll {
 public:
  Poll(const uix::Context& ui, DbManager& db, Session& session, Net& net);

  // Hears of every good reply, once that is stored. The showing scene fills it, guarded, when it is entered.
  std::function<void(const PollChanges&)> pollCallback;

  // Does nothing while a poll is in flight or nobody is signed in. The reply hides the activity indicator.
  void pullData();

  // For when something is known to have changed on the server. A poll in flight may have been answered before that, so
  // another follows it.
  void pullNews();

  // Polls unless the last poll ended within the last five seconds.
  void pullUnlessRecent();

  // The reply in flight is dropped, and the next poll may go at once.
  void abandon();

 private:
  // What the cache held when a poll was sent.
  struct Known {
    std::string games;
    std::string invites;
    core::Inventory inventory;

    friend bool operator==(const Known&, const Known&) = default;
  };

  Known known() const;
  void onReply(const ServerReply& reply, const Known& knownThen);
  PollChanges merge(const ServerReply& reply);

  const uix::Context& ui_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  // The session whose poll is in flight.
  engine::Watch inFlight_;
  bool isAnotherDue_ = false;
  std::optional<Timestamp> last_poll_;
  engine::Lifetime replies_;
};

}  // namespace services
