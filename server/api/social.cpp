/*
 * Signs users in through the social network, renames them and turns an accepted invitation into a
 * match. Each route first obtains the network through `network`, which refuses the request when
 * there is none, and checks the client's claims before it changes anything. A rename is saved
 * first and then announced to opponents and in invitations, since both show the name.
 */
#include "server/api/social.h"

#include <nlohmann/json.hpp>

#include "base/ranges.h"
#include "base/text.h"
#include "server/api/accounts.h"
#include "server/api/invitations.h"
#include "server/api/matches.h"
#include "server/api/stock.h"
#include "server/data/names.h"

namespace server::social {
namespace {

// The name on the network, cut to length and numbered until it is free.
std::string freeNameLike(Database& db, std::string wanted) {
  wanted = base::utf8Prefix(wanted, kLongestName);
  if (!isPlainText(wanted, kShortestName, kLongestName)) wanted = "Player";
  std::string name = wanted;
  // The number is put after `wanted`, not after the last try: if "Anna" and "Anna2" are taken, the
  // next is "Anna3". A long name gives up as much of its end as the digits need.
  for (int n = 2; findUserByName(db, name); ++n) {
    const std::string number = std::to_string(n);
    name = base::utf8Prefix(wanted, kLongestName - static_cast<int>(number.size())) + number;
  }
  return name;
}

void requireSocialAccount(const Call& call) {
  network(call);
  if (!call.user.isSocial()) refuse("You need to be signed in with Facebook for that.");
}

// Opponents see the user's id and name in their matches.
void reannounceMatches(Call& call, const User& user) {
  // A poll sends a game again when its count differs from the client's. Raising the count from 12
  // to 13 makes a client that reports 12 fetch the match with the new name.
  call.db.run("UPDATE matches SET moves = moves + 1 WHERE id IN (SELECT match_id FROM seats WHERE user_id = ?)",
              {user.id});
  // DISTINCT, so that an opponent in several matches with this user is notified once.
  for (const std::string& opponent :
       call.db.all<std::string>("SELECT DISTINCT theirs.user_id FROM seats mine JOIN seats theirs USING (match_id)"
                                " WHERE mine.user_id = ? AND theirs.side != mine.side",
                                {user.id})) {
    call.publish({.userId = opponent});
  }
}

}  // namespace

Outcome connect(Call& call) {
  const std::string id = call.text("id");
  if (network(call).ownerOf(call.text("access_token")) != id) refuse("Facebook did not confirm your login.");
  auto user = findUser(call.db, id);
  const bool isNew = !user;
  // The network's name is used only to open an account; a returning user keeps the name already
  // stored.
  if (isNew) user = accounts::open(call, id, freeNameLike(call.db, call.text("user_name")), "");
  base::Json body = accounts::signIn(call, *user);
  body["new_facebook_user"] = isNew;
  return reply(body);
}

Outcome update(Call& call) {
  requireSocialAccount(call);
  // An unchanged name skips the checks and the notices but still gets the usual reply.
  if (const std::string name = call.text("user_name"); name != call.user.name) {
    if (const auto why = accounts::objectionToName(call.db, name, call.user.id)) refuseField("user_name", *why);
    call.user.name = name;
    saveIdentity(call.db, call.user);
    reannounceMatches(call, call.user);
    invitations::reannounce(call, call.user);
  }
  return accounts::profileReply(call.user, "Your profile has been updated.");
}

Outcome createGame(Call& call) {
  requireSocialAccount(call);
  const std::string id = call.text("request_id");
  const auto request = network(call).appRequest(id);
  if (!request || !base::contains(request->recipients, call.user.id)) {
    refuse("That invitation was not sent to you.");
  }
  const auto sender = findUser(call.db, request->sender);
  if (!sender) refuse("Your friend has not signed in to Bramblix with Facebook yet.");
  // The proof joins request and recipient: request 88 sent to users 5 and 6 gives "88 5" and "88
  // 6", so each of them can accept it once.
  if (!stock::spendProof(call, "match", id + ' ' + call.user.id)) refuse("You have already accepted that invitation.");
  return reply({{"success", true}, {"message", matches::begin(call, *sender)}});
}

SocialNetwork& network(const Call& call) {
  if (!call.services.social) refuse("Facebook is not available on this server.");
  return *call.services.social;
}

}  // namespace server::social
