/*
 * Answers polls with what differs from the client's own account of its games, and admits clients
 * to the live channel. A poll compares move counts, sends the games that are new or changed, names
 * those to drop, and adds invitations, inventory and experience.
 */
#include "server/api/updates.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/api/invitations.h"
#include "server/api/records.h"

namespace server::updates {

std::map<std::string, std::int64_t> movesKnownToClient(std::string_view games) {
  std::map<std::string, std::int64_t> known;
  for (const std::string& entry : base::split(games, ",")) {
    const auto star = entry.find('*');
    const auto moves = star == std::string::npos ? std::nullopt : base::parseInteger(entry.substr(star + 1));
    if (!moves) refuseMalformed();
    // "7*12,9*3" gives 12 for "7" and 3 for "9"; if an id comes twice, the last count holds.
    known[entry.substr(0, star)] = *moves;
  }
  return known;
}

namespace {

void addGames(base::Json& body, const Call& call) {
  base::Json& games = body["games"] = base::Json::array();
  base::Json& deleted = body["deleted"] = base::Json::array();
  auto known = movesKnownToClient(call.text("games"));
  Rows rows = call.db.query(
      "SELECT id, moves FROM seats JOIN matches ON id = match_id WHERE user_id = ? AND hidden = 0", {call.user.id});
  for (std::int64_t id = 0, moves = 0; rows.next(id, moves);) {
    const auto entry = known.extract(std::to_string(id));
    // Any difference counts, not just a higher number on the server.
    if (entry && entry.mapped() == moves) continue;
    games.push_back(gameJson(call.db, findMatch(call.db, id, call.user.id).value()));
  }
  // `extract` took out each game that the user still has, so the rest are gone or hidden. If the
  // client reports 7 and 9 and the server finds 7 and 8, then 9 is listed here.
  for (const auto& [id, moves] : known) deleted.push_back(id);
}

}  // namespace

Outcome poll(Call& call) {
  base::Json body;
  addGames(body, call);
  invitations::addUnlessKnown(body, call, call.text("invites"));
  body["inventory"] = inventoryJson(call.user.inventory);
  body["experience"] = call.user.experience;
  return reply(body);
}

Outcome subscribe(Call& call) {
  if (!base::equalSecrets(call.text("subscribe_key"), call.services.subscribeKey)) {
    refuse("This is not the key of the live channel.");
  }
  return Listen{.userId = call.user.id, .cursor = call.text("cursor")};
}

Outcome tellTime(Call& call) {
  return reply({{"time", epochSeconds(call.now)}});
}

}  // namespace server::updates
