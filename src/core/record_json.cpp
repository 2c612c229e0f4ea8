/*
 * Translates between JSON and the record structs in both directions. Small readers at the top
 * fetch one member each and supply its default; the `From` functions build whole records out of
 * them, and `listOf` applies one such reader along a list. The `toJson` overloads go the other way
 * and write times as epoch numbers. The two directions are not exact mirrors: tiles gain a row and
 * a column on the way out that reading ignores, and the rounds of a game leave as JSON texts
 * inside the JSON, which `roundResultFrom` unpacks again.
 */
#include "core/record_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace core {
namespace {

using base::Json;

// Seven values at this cap add up to 2,100,000,000, which still fits a 32-bit int; an eighth would
// overflow it.
constexpr std::int64_t kLargestCount = 300'000'000;

// Makes a missing member and a stored 0 look the same. Where the default is not 0, as for a tile's
// symbol, call `countAt` and choose it there.
int count(const Json& object, std::string_view key) {
  return countAt(object, key).value_or(0);
}

std::string text(const Json& object, std::string_view key) {
  return base::textAt(object, key).value_or("");
}

// A reference that `idAt` refuses becomes an empty string, so a bad `opponent_id` costs that one
// member and not the whole record.
std::string id(const Json& object, std::string_view key) {
  return base::idAt(object, key).value_or("");
}

platform::Timestamp time(const Json& object, std::string_view key) {
  return timeAt(object, key).value_or(platform::Timestamp());
}

template <class Read>
auto listOf(const Json& list, Read read) {
  // The record type is deduced from a call that is never run; the list can stand in for an element
  // because both are `Json`.
  std::vector<decltype(read(list))> records;
  // Each element given yields one record, in order, even if all its members are defaults. A caller
  // that wants some dropped must do it afterwards, as `chatMessagesFrom` does.
  for (const Json& element : base::elementsOf(list)) records.push_back(read(element));
  return records;
}

// A missing round reads as 0 here, although a default `TileRecord` starts at round 1.
TileRecord tileFrom(const Json& value) {
  // A tile that names no symbol is a circle, and one that names no colour is green.
  return {.round = count(value, "round"),
          .position = count(value, "position"),
          .symbol = countAt(value, "symbol").value_or(1),
          .color = countAt(value, "color").value_or(1),
          .isLocked = count(value, "isLocked") != 0,
          .id = text(value, "id")};
}

Json tilesToJson(const std::vector<TileRecord>& tiles) {
  constexpr int kColumns = 8;
  Json list = Json::array();
  for (const TileRecord& tile : tiles) {
    // Positions count from 1 along rows of eight: position 8 is row 1, column 8, and position 10
    // is row 2, column 2. Position 0, which a tile without a position has, gives row 1 and column
    // 0, because division truncates toward zero.
    list.push_back({{"round", tile.round},
                    {"position", tile.position},
                    {"row", (tile.position - 1) / kColumns + 1},
                    {"col", (tile.position - 1) % kColumns + 1},
                    {"symbol", tile.symbol},
                    {"color", tile.color},
                    {"isLocked", tile.isLocked},
                    {"id", tile.id}});
  }
  return list;
}

Json roundsToJson(const std::vector<RoundResult>& rounds) {
  Json list = Json::array();
  // The inner `toJson` makes an object and `dumpJson` turns it into text before it is added.
  // Change this form only together with the string case in `roundResultFrom`.
  for (const RoundResult& round : rounds) list.push_back(base::dumpJson(toJson(round)));
  return list;
}

}  // namespace

std::optional<int> countAt(const Json& object, std::string_view key) {
  const auto number = base::integerAt(object, key);
  if (!number) return std::nullopt;
  // Clamps in 64 bits and narrows afterwards: -5 becomes 0 and 5,000,000,000 becomes 300,000,000.
  // Narrowing first would wrap the latter to 705,032,704, which the clamp could no longer tell
  // from a real large value.
  return static_cast<int>(std::clamp<std::int64_t>(*number, 0, kLargestCount));
}

std::optional<platform::Timestamp> timeAt(const Json& object, std::string_view key) {
  const auto seconds = base::integerAt(object, key);
  if (!seconds) return std::nullopt;
  return platform::fromEpoch(*seconds);
}

std::optional<Inventory> inventoryFrom(const Json& value) {
  // An empty object passes and gives an inventory of zeros, so a caller can tell "nothing left"
  // from "no inventory sent". `userFrom` gives up that difference and takes zeros for both.
  if (!value.is_object()) return std::nullopt;
  return Inventory{.lives = count(value, "lives"),
                   .brambits = count(value, "brambits"),
                   .bombs = count(value, "bombs"),
                   .shuffles = count(value, "shuffles"),
                   .swaps = count(value, "swaps"),
                   .rows = count(value, "rows"),
                   .times = count(value, "times")};
}

RoundResult roundResultFrom(const Json& value) {
  // Text that does not parse becomes a null value, in which no member is found, so a broken round
  // reads as zeros with the default time instead of failing the game that holds it.
  const Json round = value.is_string() ? base::parseJson(value.get<std::string>()).value_or(Json()) : value;
  // The fallback time is taken from a fresh `RoundResult`, so the default is kept in the struct
  // alone.
  return {.result = count(round, "result"),
          .chains = count(round, "chains"),
          .connections = count(round, "connections"),
          .removed = count(round, "removed"),
          .time_used = base::textAt(round, "time_used").value_or(RoundResult().time_used)};
}

std::optional<UserRecord> userFrom(const Json& value) {
  // The id alone decides whether there is a record. After this check the `id` call below cannot
  // fall back to an empty string. `short_name` is not read and stays empty.
  if (!base::idAt(value, "id")) return std::nullopt;
  return UserRecord{.id = id(value, "id"),
                    .user_name = text(value, "user_name"),
                    .created = time(value, "created"),
                    .email = text(value, "email"),
                    .key = text(value, "key"),
                    .active = count(value, "active") != 0,
                    .last_login = time(value, "last_login"),
                    .inventory = inventoryFrom(base::memberOf(value, "inventory")).value_or(Inventory()),
                    .lives_awarded_at = time(value, "lives_awarded_at"),
                    .redeems = base::asTexts(base::memberOf(value, "redeems")).value_or(std::vector<std::string>()),
                    .experience = count(value, "experience"),
                    .num_friends_invited = count(value, "num_friends_invited"),
                    .facebook = count(value, "facebook") != 0,
                    .solo_rounds = count(value, "solo_rounds")};
}

std::optional<GameRecord> gameFrom(const Json& value) {
  if (!base::idAt(value, "id")) return std::nullopt;
  // `winner` stays optional, so an undecided match differs from a decided one. `finished` compares
  // an optional with 0: an empty one is less than any number, so a missing member gives false, as
  // do 0 and negative numbers, and any positive number gives true.
  return GameRecord{.id = id(value, "id"),
                    .user_id = id(value, "user_id"),
                    .updated = time(value, "updated"),
                    .status = count(value, "status"),
                    .moves = count(value, "moves"),
                    .winner = base::idAt(value, "winner"),
                    .finished = base::integerAt(value, "finished") > 0,
                    .my_rounds = listOf(base::memberOf(value, "my_rounds"), roundResultFrom),
                    .opponent_rounds = listOf(base::memberOf(value, "opponent_rounds"), roundResultFrom),
                    .created = time(value, "created"),
                    .opponent_name = text(value, "opponent_name"),
                    .opponent_id = id(value, "opponent_id"),
                    .opponent_playing = count(value, "opponent_playing"),
                    .me_playing = count(value, "me_playing"),
                    .unread_messages = count(value, "unread_messages"),
                    .chat_enabled = count(value, "chat_enabled") != 0,
                    .tiles = listOf(base::memberOf(value, "tiles"), tileFrom),
                    .practice_mode = count(value, "practice_mode") != 0};
}

// `image` is read with `id` and not with `text`, because it holds the other player's id; a value
// refused as an id arrives empty.
std::optional<InvitationRecord> invitationFrom(const Json& value) {
  if (!base::idAt(value, "id")) return std::nullopt;
  return InvitationRecord{.id = id(value, "id"),
                          .user_id = id(value, "user_id"),
                          .name = text(value, "name"),
                          .time = time(value, "time"),
                          .type = count(value, "type"),
                          .image = id(value, "image")};
}

// Scores stay text, so the cap in `countAt` does not apply to them.
std::vector<LeaderboardEntry> leaderboardFrom(const Json& list) {
  return listOf(list, [](const Json& entry) {
    return LeaderboardEntry{.score = text(entry, "score"), .user_name = text(entry, "user_name")};
  });
}

std::vector<ChatMessage> chatMessagesFrom(const Json& list) {
  auto messages = listOf(list, [](const Json& line) {
    return ChatMessage{.msg = text(line, "msg"), .from = id(line, "from"), .when = time(line, "when")};
  });
  // By now a message whose text could not be read holds an empty string, so it goes together with
  // those that came empty.
  std::erase_if(messages, [](const ChatMessage& message) { return message.msg.empty(); });
  return messages;
}

// nlohmann turns a braced list into an object only if every entry is a pair that begins with a
// string; one entry of another shape would make the whole an array.
Json toJson(const Inventory& inventory) {
  return {{"lives", inventory.lives},       {"brambits", inventory.brambits}, {"bombs", inventory.bombs},
          {"shuffles", inventory.shuffles}, {"swaps", inventory.swaps},       {"rows", inventory.rows},
          {"times", inventory.times}};
}

Json toJson(const RoundResult& round) {
  return {{"result", round.result},
          {"chains", round.chains},
          {"connections", round.connections},
          {"removed", round.removed},
          {"time_used", round.time_used}};
}

Json toJson(const RoundToolUsage& usage) {
  return {{"bombs", usage.bombs},       {"swaps", usage.swaps}, {"times", usage.times},
          {"shuffles", usage.shuffles}, {"rows", usage.rows},   {"brambits_earned", usage.brambits_earned}};
}

// The result carries `key` and the email, so it is as confidential as the record itself.
// `short_name` is left out because it is derived. Flags go out as 0 or 1, which `userFrom` reads
// back by comparing with 0.
Json toJson(const UserRecord& user) {
  return {{"id", user.id},
          {"user_name", user.user_name},
          {"created", platform::toEpoch(user.created)},
          {"email", user.email},
          {"key", user.key},
          {"active", user.active ? 1 : 0},
          {"last_login", platform::toEpoch(user.last_login)},
          {"inventory", toJson(user.inventory)},
          {"lives_awarded_at", platform::toEpoch(user.lives_awarded_at)},
          {"redeems", user.redeems},
          {"experience", user.experience},
          {"num_friends_invited", user.num_friends_invited},
          {"facebook", user.facebook ? 1 : 0},
          {"solo_rounds", user.solo_rounds}};
}

Json toJson(const GameRecord& game) {
  Json object = {{"id", game.id},
                 {"user_id", game.user_id},
                 {"updated", platform::toEpoch(game.updated)},
                 {"status", game.status},
                 {"moves", game.moves},
                 {"finished", game.finished ? 1 : 0},
                 {"my_rounds", roundsToJson(game.my_rounds)},
                 {"opponent_rounds", roundsToJson(game.opponent_rounds)},
                 {"created", platform::toEpoch(game.created)},
                 {"opponent_name", game.opponent_name},
                 {"opponent_id", game.opponent_id},
                 {"opponent_playing", game.opponent_playing},
                 {"me_playing", game.me_playing},
                 {"unread_messages", game.unread_messages},
                 {"chat_enabled", game.chat_enabled ? 1 : 0},
                 {"tiles", tilesToJson(game.tiles)}};
  // Written only when set, so that an undecided match still has no winner after it is read back.
  if (game.winner) object["winner"] = *game.winner;
  // An ordinary match has no such member at all, and reading takes its absence as false.
  if (game.practice_mode) object["practice_mode"] = true;
  return object;
}

}  // namespace core
