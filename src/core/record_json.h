#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/records.h"

// The records as JSON, in the form that they have on the wire. Reading never fails on a member: one that is missing or
// of the wrong type takes its default. Only a record without a safe id is refused.
namespace core {

// A count or a score, held to a range in which sums of a few cannot overflow.
std::optional<int> countAt(const base::Json& object, std::string_view key);
std::optional<platform::Timestamp> timeAt(const base::Json& object, std::string_view key);

// Nothing for a value that is no object.
std::optional<Inventory> inventoryFrom(const base::Json& value);

// From an object, or from the JSON text of one.
RoundResult roundResultFrom(const base::Json& value);

std::optional<UserRecord> userFrom(const base::Json& value);
std::optional<GameRecord> gameFrom(const base::Json& value);
std::optional<InvitationRecord> invitationFrom(const base::Json& value);

// Empty for a value that is no list.
std::vector<LeaderboardEntry> leaderboardFrom(const base::Json& list);
std::vector<ChatMessage> chatMessagesFrom(const base::Json& list);

base::Json toJson(const Inventory& inventory);
base::Json toJson(const RoundResult& round);
base::Json toJson(const RoundToolUsage& usage);
base::Json toJson(const UserRecord& user);
// Each element of its round lists is a JSON text.
base::Json toJson(const GameRecord& game);

}  // namespace core
