// The records in the server's replies. An input's first line names the record, and the rest is its JSON; a first line
// that names none picks one by its first byte.

#include <array>
#include <functional>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "core/record_json.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

using base::Json;

// What the client reads is held within these, so that sums of a few cannot overflow.
bool isCount(int count) {
  return count >= 0 && count <= 300'000'000;
}

// An id that is there may stand in a path or a URL.
bool isSafeOrEmpty(const std::string& id) {
  return id.empty() || base::isSafeId(id);
}

// Reading takes a member of the wrong type for a missing one. `written` gives what was read, as JSON.
void checkWrongTypes(const Json& value, const std::function<Json(const Json&)>& written) {
  if (!value.is_object()) return;
  for (const auto& [key, member] : value.items()) {
    Json wrong = value;
    wrong[key] = Json::object({{"", nullptr}});
    Json missing = value;
    missing.erase(key);
    require(written(wrong) == written(missing), "a member of the wrong type reads as a missing one");
  }
}

Json toJson(const core::InvitationRecord& invitation) {
  return {{"id", invitation.id},     {"user_id", invitation.user_id},
          {"name", invitation.name}, {"time", platform::toEpoch(invitation.time)},
          {"type", invitation.type}, {"image", invitation.image}};
}

// The record that `read` takes from the value, as JSON; null when it refuses the value.
template <class Read>
Json writtenAfter(Read read, const Json& value) {
  const auto record = read(value);
  return record ? toJson(*record) : Json();
}

// A record that was read is written so that it reads the same, and any of its members may be of the wrong type.
template <class Read>
void checkWritten(Read read, const Json& value, std::string_view rule) {
  const Json written = writtenAfter(read, value);
  require(writtenAfter(read, written) == written, rule);
  checkWrongTypes(value, [read](const Json& v) { return writtenAfter(read, v); });
}

void checkInventory(const Json& value) {
  const auto inventory = core::inventoryFrom(value);
  require(inventory.has_value() == value.is_object(), "an inventory is read from any object and only from one");
  if (!inventory) return;
  for (const int count : {inventory->lives, inventory->brambits, inventory->bombs, inventory->shuffles,
                          inventory->swaps, inventory->rows, inventory->times}) {
    require(isCount(count), "a stock is a count");
  }
  require(core::inventoryFrom(core::toJson(*inventory)) == inventory, "an inventory reads back as written");
  checkWrongTypes(value, [](const Json& v) { return core::toJson(core::inventoryFrom(v).value()); });
}

void checkRoundResult(const Json& value) {
  const core::RoundResult round = core::roundResultFrom(value);
  for (const int count : {round.result, round.chains, round.connections, round.removed}) {
    require(isCount(count), "a round's figure is a count");
  }
  require(core::roundResultFrom(core::toJson(round)) == round, "a round reads back as written");
  require(core::roundResultFrom(base::dumpJson(core::toJson(round))) == round, "a round reads back from its text");
  checkWrongTypes(value, [](const Json& v) { return core::toJson(core::roundResultFrom(v)); });
}

void checkUser(const Json& value) {
  const auto user = core::userFrom(value);
  require(user.has_value() == base::idAt(value, "id").has_value(), "a user is refused only for its id");
  if (!user) return;
  require(base::isSafeId(user->id), "a user's id is safe");
  checkWritten(core::userFrom, value, "a user reads back as written");
}

void checkGame(const Json& value) {
  const auto game = core::gameFrom(value);
  require(game.has_value() == base::idAt(value, "id").has_value(), "a game is refused only for its id");
  if (!game) return;
  require(base::isSafeId(game->id) && isSafeOrEmpty(game->user_id) && isSafeOrEmpty(game->opponent_id) &&
              (!game->winner || base::isSafeId(*game->winner)),
          "a game's ids are safe");
  checkWritten(core::gameFrom, value, "a game reads back as written");
}

void checkInvitation(const Json& value) {
  const auto invitation = core::invitationFrom(value);
  require(invitation.has_value() == base::idAt(value, "id").has_value(), "an invitation is refused only for its id");
  if (!invitation) return;
  // The image names the other player's picture, in its file and its address.
  require(base::isSafeId(invitation->id) && isSafeOrEmpty(invitation->user_id) && isSafeOrEmpty(invitation->image),
          "an invitation's ids are safe");
  checkWritten(core::invitationFrom, value, "an invitation reads back as written");
}

void checkLeaderboard(const Json& value) {
  const auto entries = core::leaderboardFrom(value);
  require(entries.size() == base::elementsOf(value).size(), "a leaderboard keeps every row");
  Json written = Json::array();
  for (const core::LeaderboardEntry& entry : entries) {
    written.push_back({{"score", entry.score}, {"user_name", entry.user_name}});
  }
  const auto again = core::leaderboardFrom(written);
  const auto isSame = [](const auto& a, const auto& b) { return a.score == b.score && a.user_name == b.user_name; };
  require(std::ranges::equal(again, entries, isSame), "a leaderboard reads back as written");
}

void checkChat(const Json& value) {
  const auto messages = core::chatMessagesFrom(value);
  Json written = Json::array();
  for (const core::ChatMessage& message : messages) {
    require(!message.msg.empty() && isSafeOrEmpty(message.from), "a chat line has a text and a safe sender");
    written.push_back({{"msg", message.msg}, {"from", message.from}, {"when", platform::toEpoch(message.when)}});
  }
  const auto again = core::chatMessagesFrom(written);
  const auto isSame = [](const auto& a, const auto& b) {
    return a.msg == b.msg && a.from == b.from && a.when == b.when;
  };
  require(std::ranges::equal(again, messages, isSame), "a chat reads back as written");
}

struct Reader {
  std::string_view name;
  std::function<void(const Json&)> check;
};

const std::array<Reader, 7> kReaders{{
    {"inventory", checkInventory},
    {"round", checkRoundResult},
    {"user", checkUser},
    {"game", checkGame},
    {"invitation", checkInvitation},
    {"leaderboard", checkLeaderboard},
    {"chat", checkChat},
}};

}  // namespace

Misses play(std::string_view input) {
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string_view name = input.substr(0, lineEnd);
  const auto named = std::ranges::find(kReaders, name, &Reader::name);
  const Reader& reader =
      named != kReaders.end() ? *named : kReaders[static_cast<unsigned char>(input.empty() ? 0 : input[0]) % 7];
  reader.check(base::parseJson(input.substr(std::min(lineEnd + 1, input.size()))).value_or(Json()));
  return {};
}

}  // namespace fuzz
