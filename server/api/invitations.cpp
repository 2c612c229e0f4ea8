/*
 * Keeps open invitations as rows, each to a named player or, with a NULL recipient, to whoever
 * asks next. `invite` and `createRandom` add a row unless the same one is open; `takeUp` removes a
 * row and begins the match, and `withdraw` removes it without one. The other player is told by a
 * notice, and `addUnlessKnown` puts the list into a reply when the client's checksum is out of
 * date.
 */
#include "server/api/invitations.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "server/api/matches.h"

namespace server::invitations {
namespace {

enum class Type { Sent = 1, Received = 2, Random = 3 };

struct Invitation {
  std::int64_t id = 0;
  std::string sender;
  // Empty in a request for a random opponent.
  std::string recipient;
  Time sent;
  // One of the two has changed their name since.
  bool renamed = false;
};

// `SELECT *` is read by position, so the table's columns must keep the order id, sender,
// recipient, sent, renamed.
std::vector<Invitation> select(Database& db, Sql sql, Values values) {
  std::vector<Invitation> found;
  Rows rows = db.query(sql, values);
  for (Invitation row; rows.next(row.id, row.sender, row.recipient, row.sent, row.renamed);) found.push_back(row);
  return found;
}

std::optional<Invitation> firstOf(const std::vector<Invitation>& found) {
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Invitation> between(Database& db, std::string_view sender, std::string_view recipient) {
  // `IS` and not `=`, since an empty recipient becomes NULL, which equals nothing in SQL, not even
  // NULL.
  return firstOf(
      select(db, "SELECT * FROM invitations WHERE sender = ? AND recipient IS nullif(?, '')", {sender, recipient}));
}

std::optional<Invitation> namedIn(const Call& call) {
  return firstOf(select(call.db, "SELECT * FROM invitations WHERE id = ?", {call.text("invitation_id")}));
}

// Newest first, and equal times by id.
std::vector<Invitation> allOf(Database& db, const User& user) {
  auto open =
      select(db, "SELECT * FROM invitations WHERE sender = ?1 UNION ALL SELECT * FROM invitations WHERE recipient = ?1",
             {user.id});
  // Seconds are negated to put the newest first: id 7 at 100, 9 at 200 and 8 at 200 come out as 8,
  // 9, 7.
  std::ranges::sort(open, {}, [](const Invitation& one) { return std::pair(-epochSeconds(one.sent), one.id); });
  return open;
}

std::string checksumOf(const std::vector<Invitation>& open) {
  std::string ids;
  // Ids 8, 9 and 7 are hashed as "897", so another order would give another checksum.
  for (const Invitation& invitation : open) ids += std::to_string(invitation.id);
  return base::hex(base::md5(ids));
}

Invitation add(Call& call, const std::string& recipient) {
  const auto id = call.db.insert("INSERT INTO invitations (sender, recipient, sent) VALUES (?, nullif(?, ''), ?)",
                                 {call.user.id, recipient, call.now});
  return {.id = id, .sender = call.user.id, .recipient = recipient, .sent = call.now};
}

void remove(Database& db, const Invitation& invitation) {
  db.run("DELETE FROM invitations WHERE id = ?", {invitation.id});
}

const std::string& otherIn(const Invitation& invitation, const User& user) {
  return invitation.sender == user.id ? invitation.recipient : invitation.sender;
}

base::Json jsonOf(const Call& call, const Invitation& invitation) {
  const std::string& other = otherIn(invitation, call.user);
  // Random is tested first, because its sender is the user too and it would otherwise pass for
  // Sent.
  const Type type = other.empty() ? Type::Random : invitation.sender == call.user.id ? Type::Sent : Type::Received;
  const auto name = call.db.first<std::string>("SELECT name FROM users WHERE id = ?", {other});
  return {{"id", std::to_string(invitation.id)},
          {"user_id", call.user.id},
          {"name", name.value_or("Random Opponent")},
          {"time", epochSeconds(invitation.sent)},
          {"type", type},
          {"image", other}};
}

Response invite(Call& call, const User& invited) {
  if (invited.id == call.user.id) refuse("You cannot invite yourself.");
  if (between(call.db, invited.id, call.user.id)) {
    refuse(fmt::format("{} has already invited you. Look under Invitations!", invited.name));
  }
  auto invitation = between(call.db, call.user.id, invited.id);
  // Inviting the same player again returns the open invitation and alerts nobody a second time.
  if (!invitation) {
    invitation = add(call, invited.id);
    call.alert({.userId = invited.id,
                .type = Notice::Type::Notify,
                .message = fmt::format("{} has invited you to a game!", call.user.name)});
  }
  return reply({{"invitation", jsonOf(call, *invitation)}, {"message", fmt::format("You invited {}.", invited.name)}});
}

[[noreturn]] void refuseAsNotOpen() {
  refuse("That invitation is no longer open.");
}

// `party` is the one who may do so. One that is gone already counts as withdrawn, so that a stale row can be cleared.
void withdraw(Call& call, std::string Invitation::*party) {
  const auto invitation = namedIn(call);
  if (!invitation) return;
  const bool isRandom = invitation->recipient.empty();
  // A random request has no recipient to compare, so its sender may remove it through `reject` as
  // well as `revoke`.
  if ((isRandom ? invitation->sender : *invitation.*party) != call.user.id) refuseAsNotOpen();
  remove(call.db, *invitation);
  if (!isRandom) call.publish({.userId = otherIn(*invitation, call.user)});
}

std::string takeUp(Call& call, const Invitation& invitation) {
  // Removal and match share a transaction, so if `begin` throws a refusal the invitation is open
  // again.
  remove(call.db, invitation);
  return matches::begin(call, findUser(call.db, invitation.sender).value());
}

}  // namespace

Outcome create(Call& call) {
  const auto invited = findUser(call.db, call.text("invited"));
  if (!invited) refuse("That player does not exist.");
  return invite(call, *invited);
}

Outcome createRandom(Call& call) {
  // The request of another user that has waited longest is taken up; only without one does the
  // caller start to wait.
  const auto waiting =
      firstOf(select(call.db, "SELECT * FROM invitations WHERE recipient IS NULL AND sender != ? ORDER BY id LIMIT 1",
                     {call.user.id}));
  if (waiting) return reply({{"is_ready", 1}, {"message", takeUp(call, *waiting)}});

  // Asking again finds the user's own request, so repeated calls do not pile up rows.
  auto own = between(call.db, call.user.id, "");
  if (!own) own = add(call, "");
  return reply({{"is_ready", 0}, {"invitation", jsonOf(call, *own)}, {"message", "Looking for an opponent..."}});
}

Outcome accept(Call& call) {
  const auto invitation = namedIn(call);
  // The recipient of a random request is empty and so is not the caller's id; such a request is
  // taken up only through `createRandom`.
  if (!invitation || invitation->recipient != call.user.id) refuseAsNotOpen();
  return replyMessage(takeUp(call, *invitation));
}

Outcome reject(Call& call) {
  withdraw(call, &Invitation::recipient);
  return replyMessage("Invitation declined.");
}

Outcome revoke(Call& call) {
  withdraw(call, &Invitation::sender);
  return replyMessage("Invitation withdrawn.");
}

void addUnlessKnown(base::Json& reply, const Call& call, std::string_view checksum) {
  const auto open = allOf(call.db, call.user);
  // One renamed row is enough to send the whole list despite a matching checksum.
  if (checksum == checksumOf(open) && std::ranges::none_of(open, &Invitation::renamed)) return;
  // Starts as an empty array, so a client whose last invitation is gone receives an empty list and
  // not a missing one.
  base::Json& list = reply["invitations"] = base::Json::array();
  for (const Invitation& invitation : open) list.push_back(jsonOf(call, invitation));
}

void reannounce(Call& call, const User& user) {
  for (const Invitation& invitation : allOf(call.db, user)) {
    // Nobody else has a random request in their list.
    if (invitation.recipient.empty()) continue;
    call.db.run("UPDATE invitations SET renamed = 1 WHERE id = ?", {invitation.id});
    call.publish({.userId = otherIn(invitation, user)});
  }
}

}  // namespace server::invitations
