#include "server/api/records.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using base::Json;

Json roundsJson(const Seat& seat) {
  Json rounds = Json::array();
  for (const Round& round : seat.rounds) rounds.push_back(round.data);
  return rounds;
}

std::string winnerOf(const Match& match) {
  if (match.winner == kTie) return "tie";
  return match.winner == match.mine.side ? match.mine.userId : match.theirs.userId;
}

Json tileJson(int index, int card, Time dealt) {
  Json tile;
  tile["id"] = index + 1;
  tile["round"] = index / kDeckSize + 1;
  tile["position"] = index % kDeckSize + 1;
  tile["symbol"] = card % 4 + 1;
  tile["color"] = card / 4 + 1;
  tile["isLocked"] = false;
  tile["updated"] = epochSeconds(dealt);
  return tile;
}

}  // namespace

Json inventoryJson(const Inventory& inventory) {
  Json counts;
  counts["brambits"] = inventory.brambits;
  for (const Item& item : kItems) counts[item.key] = inventory.*item.count;
  return counts;
}

Json stockJson(const User& user) {
  return {{"inventory", inventoryJson(user.inventory)},
          {"lives_awarded_at", epochSeconds(user.livesAwardedAt)},
          {"redeems", user.redeems},
          {"solo_rounds", user.soloRounds}};
}

Json userJson(Database& db, const User& user) {
  Json record = stockJson(user);
  record["id"] = user.id;
  record["user_name"] = user.name;
  record["created"] = epochSeconds(user.created);
  record["email"] = user.email;
  record["key"] = user.key;
  record["experience"] = user.experience;
  record["num_friends_invited"] = countInvitedFriends(db, user);
  record["facebook"] = user.isSocial() ? 1 : 0;
  return record;
}

Json gameJson(const Match& match) {
  Json game;
  game["id"] = std::to_string(match.id);
  game["created"] = epochSeconds(match.created);
  game["updated"] = epochSeconds(match.updated);
  game["status"] = match.status;
  game["moves"] = match.moves;
  game["finished"] = match.isOver() ? 1 : 0;
  if (match.isOver()) game["winner"] = winnerOf(match);
  game["my_rounds"] = roundsJson(match.mine);
  game["me_playing"] = match.mine.playing;
  game["opponent_id"] = match.theirs.userId;
  game["opponent_name"] = match.theirs.name;
  game["opponent_rounds"] = roundsJson(match.theirs);
  game["opponent_playing"] = match.theirs.playing;
  game["unread_messages"] = match.mine.unread;
  game["chat_enabled"] = match.chatEnabled ? 1 : 0;
  return game;
}

Json gameJsonWithTiles(Database& db, const Match& match) {
  Json game = gameJson(match);
  Json& tiles = game["tiles"];
  int index = 0;
  for (const char card : cardsOf(db, match)) tiles.push_back(tileJson(index++, card, match.created));
  return game;
}

}  // namespace server
