#pragma once

#include <functional>
#include <string>

#include "services/poll.h"

namespace services {

// The requests that lead to a match. Each updates the cache and shows the notification of its outcome before it calls
// its listener, which the caller guards or leaves empty.
class Invitations {
 public:
  Invitations(const uix::Context& ui, DbManager& db, Session& session, Net& net, Poll& poll);

  // The listener comes after a failure too. The reply hides an activity indicator that the caller has shown.
  void ChallengePlayer(const std::string& otherUserId, std::function<void(bool invited)> onReply);

  // Only after a success: either the request waits among the invitations, or a match was made. The caller polls.
  void ChallengeRandom(std::function<void(bool isWaiting)> onSuccess);

  // `onRemoved` comes when the invitation has left the cache. Accepting polls for the match; the other two show the
  // activity indicator.
  void accept(const std::string& invitationId, std::function<void()> onRemoved);
  void reject(const std::string& invitationId, std::function<void()> onRemoved);
  void revoke(const std::string& invitationId, std::function<void()> onRemoved);

 private:
  bool showFailure(const ServerReply& reply, std::string_view noReplyKey) const;
  bool store(const ServerReply& reply);
  base::Form formFor(const std::string& invitationId) const;

  const uix::Context& ui_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  Poll& poll_;
};

}  // namespace services
