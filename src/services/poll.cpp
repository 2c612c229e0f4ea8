/*
 * Keeps the cache in step with the server, one poll at a time. A poll carries a summary of what
 * the cache holds; its reply is merged only if that summary still fits, and then the showing scene
 * is told. Asking again is settled in onReply, by way of the summary and isAnotherDue_.
 */
#include "services/poll.h"

#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "platform/notifications.h"
#include "services/notices.h"

namespace services {

Poll::Poll(const uix::Context& ui, DbManager& db, Session& session, Net& net)
    : ui_(ui), db_(db), session_(session), net_(net) {}

void Poll::pullData() {
  if (inFlight_.isAlive() || !session_.isSignedIn()) return;
  // A watch on the session, not a plain flag, so a poll left by an ended session does not hold up
  // the next one.
  inFlight_ = session_.watch();
  // This poll is sent after any news so far, so it answers for all of it.
  isAnotherDue_ = false;
  const Known now = known();
  const base::Form form =
      session_.form().add("games", now.games).add("invites", now.invites).add("version", core::api_version);
  net_.RequestSigned(net_.server("games/games_and_invitations"), form,
                     replies_.guard([this, now](const ServerReply& reply) { onReply(reply, now); }));
}

void Poll::pullNews() {
  // Set first: an idle pullData clears it as it sends, while a busy one leaves it for onReply to
  // find.
  isAnotherDue_ = true;
  pullData();
}

void Poll::pullUnlessRecent() {
  // Before the first reply there is no time to compare, so it polls at once. At exactly five
  // seconds it still waits.
  if (!last_poll_ || ui_.platform.clock.now() - *last_poll_ > 5s) pullData();
}

void Poll::abandon() {
  replies_.renew();
  inFlight_ = {};
}

Poll::Known Poll::known() const {
  const core::UserRecord& user = session_.user();
  return {db_.GetGamesPostbackList(user.id), db_.GetInvitationsChecksum(user.id), user.inventory};
}

void Poll::onReply(const ServerReply& reply, const Known& knownThen) {
  // Cleared before anything else, since the calls to pullData below would otherwise return at
  // once.
  inFlight_ = {};
  ui_.platform.notifications.setBadgeNumber(0);
  // A failed reply counts as a poll too. One that reports maintenance does not, so
  // pullUnlessRecent may soon ask again.
  if (!reply.has("maintenance")) last_poll_ = ui_.platform.clock.now();
  // A reset leaves its indicator for the next poll to hide, whatever that brings.
  if (!reply.has("maintenance") || ui_.state.was_restore) setIndicator(ui_, false);
  if (net_.handleLockout(reply)) return;
  // Something else has changed the cache or the stock since the poll went out, so the new poll
  // sends a fresh summary.
  if (known() != knownThen) return pullData();

  if (!reply.error() && base::isObject(reply.json())) {
    tell(pollCallback, merge(reply));
  }
  if (isAnotherDue_) pullData();
}

PollChanges Poll::merge(const ServerReply& reply) {
  const std::string userId = session_.user().id;
  PollChanges changes{.deleted = base::asTexts(reply["deleted"]).value_or(std::vector<std::string>()),
                      .invitations = base::isList(reply["invitations"])};
  db_.DeleteGames(changes.deleted, userId);

  const auto games = base::elementsOf(reply["games"]);
  db_.RefreshGames(games, userId);
  for (const base::Json& game : games) {
    if (auto id = base::idAt(game, "id")) changes.games.push_back(std::move(*id));
  }

  if (changes.invitations) db_.RefreshInvitations(base::elementsOf(reply["invitations"]), userId);

  changes.inventory = session_.storeStock(reply.json());
  // Experience is taken only along with a stock that storeStock has accepted.
  if (const auto experience = core::countAt(reply.json(), "experience"); experience && changes.inventory) {
    session_.edit([&](core::UserRecord& user) { user.experience = *experience; });
  }
  return changes;
}

}  // namespace services
