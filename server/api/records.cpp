/*
 * Turns users and matches into the JSON that clients read. Tiles take two steps: `gameJson` stores
 * them as a short packed text, and `unpackTiles` later replaces that text with the full list in
 * the finished reply. The packing and unpacking must therefore agree on the format.
 */
#include "server/api/records.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

using base::Json;

// Each round goes in as the text that was reported, not as parsed JSON.
Json roundsJson(const Seat& seat) {
  Json rounds = Json::array();
  for (const Round& round : seat.rounds) rounds.push_back(round.data);
  return rounds;
}

// Gives a user id or "tie". It means something only once the match is over, so `gameJson` leaves
// the key out before that.
std::string winnerOf(const Match& match) {
  if (match.winner == kTie) return "tie";
  return match.winner == match.mine.side ? match.mine.userId : match.theirs.userId;
}

// The time of the deal, a blank and a letter for each card.
std::string packTiles(Database& db, const Match& match) {
  std::string packed = fmt::format("{} ", epochSeconds(match.created));
  for (const char card : cardsOf(db, match)) packed += static_cast<char>('a' + card);
  return packed;
}

// What comes before a tile's symbol, which is the same in every match.
const std::array<std::string, kRounds * kDeckSize>& tileHeads() {
  // Built on the first call and kept. Ids run on through the rounds while positions start again at
  // 1: the tile at index `kDeckSize` has round 2 and position 1. Each head ends just before the
  // symbol's value.
  static const auto heads = [] {
    std::array<std::string, kRounds * kDeckSize> all;
    for (int index = 0; index < std::ssize(all); ++index) {
      all.at(index) = fmt::format(R"({{"id":{},"round":{},"position":{},"symbol":)", index + 1, index / kDeckSize + 1,
                                  index % kDeckSize + 1);
    }
    return all;
  }();
  return heads;
}

// Every reply that holds a match spells out all of its tiles, so this is kept to plain appends.
void appendTiles(std::string& json, std::string_view packed) {
  const std::string_view dealt = packed.substr(0, packed.find(' '));
  const std::string_view cards = packed.substr(dealt.size() + 1);
  json += '[';
  for (std::size_t index = 0; index < cards.size(); ++index) {
    // The letter g is card 6, which gives symbol 3 (6 % 4 + 1) and color 2 (6 / 4 + 1). Each is
    // written as one digit, which holds for cards below 36.
    const int card = cards[index] - 'a';
    if (index > 0) json += ',';
    json += tileHeads().at(index);
    json += static_cast<char>('1' + card % 4);
    json += R"(,"color":)";
    json += static_cast<char>('1' + card / 4);
    json += R"(,"isLocked":false,"updated":)";
    json += dealt;
    json += '}';
  }
  json += ']';
}

}  // namespace

Json inventoryJson(const Inventory& inventory) {
  Json counts;
  counts["brambits"] = inventory.brambits;
  // `kItems` pairs each key with its field, so a new item there appears here by itself.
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

Json gameJson(Database& db, const Match& match) {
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
  game["tiles"] = packTiles(db, match);
  return game;
}

// Nothing that a player writes can pass for the key, since the quotes in a text are escaped.
std::string unpackTiles(std::string_view json) {
  // Relies on compact JSON: the opening quote of the packed text must follow the colon directly.
  constexpr std::string_view kKey = R"("tiles":)";
  std::string unpacked;
  for (auto key = json.find(kKey); key != std::string_view::npos; key = json.find(kKey)) {
    const auto opening = key + kKey.size();
    const auto closing = json.find('"', opening + 1);
    // Copies up to and including the colon. The array then takes the place of the packed text and
    // both its quotes.
    unpacked += json.substr(0, opening);
    appendTiles(unpacked, json.substr(opening + 1, closing - opening - 1));
    // The search goes on behind the closing quote, so the tiles just written are not scanned.
    json.remove_prefix(closing + 1);
  }
  // The rest after the last match, or the whole text when it holds none.
  unpacked += json;
  return unpacked;
}

}  // namespace server
