/*
 * Answers what a player asks about others: the statistics of one account, or a search by the start
 * of a name or by a whole e-mail address.
 */
#include "server/api/players.h"

#include <nlohmann/json.hpp>

#include "server/api/leaderboards.h"
#include "server/data/names.h"

namespace server::players {
namespace {

// The search by name fetches one more, 26, because the caller may be among them and is then left
// out. An account whose e-mail address matches is sorted first, so this limit does not cut it off.
constexpr int kMostResults = 25;

}  // namespace

Outcome statistics(Call& call) {
  // Without an id in the path, the caller's own statistics are shown.
  const auto player = call.pathId.empty() ? call.user : findUser(call.db, call.pathId);
  if (!player) refuse("That player does not exist.");
  base::Json body = {{"user_id", player->id},
                     {"user_name", player->name},
                     {"experience", player->experience},
                     {"achievements", player->achievements}};
  leaderboards::addTo(body, call);
  return reply(body);
}

Outcome search(Call& call) {
  const std::string query = foldCase(call.text("q"));
  // An empty query would be the beginning of every name.
  if (query.empty()) refuse("Type a user name or an e-mail address.");

  // No UTF-8 text holds the byte FF, so every name that begins with the query sorts below the two together.
  Rows rows = call.db.query(
      "SELECT id, name, experience FROM users WHERE id != ?3 AND id IN ("
      " SELECT id FROM users WHERE folded_email = ?1 UNION ALL SELECT * FROM"
      " (SELECT id FROM users WHERE folded_name >= ?1 AND folded_name < ?2 ORDER BY folded_name LIMIT ?4 + 1))"
      " ORDER BY folded_email IS ?1 DESC, folded_name LIMIT ?4",
      {query, query + '\xFF', call.user.id, kMostResults});
  base::Json found = base::Json::array();
  std::int64_t experience = 0;
  for (std::string id, name; rows.next(id, name, experience);) {
    found.push_back({{"id", id}, {"player", name}, {"experience", experience}});
  }
  return reply(found);
}

}  // namespace server::players
