#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

// The records that the server, the cache and the screens share, under the names that they have on the wire.
namespace core {

// Only the server computes it. A count that it leaves out is 0.
struct Inventory {
  int lives = 0;
  int brambits = 0;
  int bombs = 0;
  int shuffles = 0;
  int swaps = 0;
  int rows = 0;
  int times = 0;

  friend bool operator==(const Inventory&, const Inventory&) = default;
};

struct UserRecord {
  std::string id;
  std::string user_name;
  platform::Timestamp created{};
  std::string email;
  // Signs this user's requests.
  std::string key;
  bool active = false;
  platform::Timestamp last_login{};
  Inventory inventory;
  platform::Timestamp lives_awarded_at{};
  std::vector<std::string> redeems;
  int experience = 0;
  int num_friends_invited = 0;
  bool facebook = false;
  int solo_rounds = 0;
  // Derived when the record is read; never stored.
  std::string short_name;
};

// As it came: the board drops records that are out of range.
struct TileRecord {
  int round = 1;
  int position = 0;
  int symbol = 1;
  int color = 1;
  bool isLocked = false;
  std::string id;
};

struct RoundResult {
  int result = 0;
  int chains = 0;
  int connections = 0;
  int removed = 0;
  std::string time_used = "0:00";

  friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

struct RoundToolUsage {
  int bombs = 0;
  int swaps = 0;
  int times = 0;
  int shuffles = 0;
  int rows = 0;
  int brambits_earned = 0;

  friend bool operator==(const RoundToolUsage&, const RoundToolUsage&) = default;
};

struct GameRecord {
  static constexpr int kRounds = 3;
  static constexpr int kResigned = 4;
  static constexpr std::string_view kTie = "tie";

  std::string id;
  std::string user_id;
  platform::Timestamp updated{};
  // The rounds that both have played; from kResigned up the match has ended.
  int status = 0;
  int moves = 0;
  // A user id or kTie.
  std::optional<std::string> winner;
  bool finished = false;
  std::vector<RoundResult> my_rounds;
  std::vector<RoundResult> opponent_rounds;
  platform::Timestamp created{};
  std::string opponent_name;
  std::string opponent_id;
  // The round being played, or 0.
  int opponent_playing = 0;
  int me_playing = 0;
  int unread_messages = 0;
  bool chat_enabled = false;
  std::vector<TileRecord> tiles;
  // A solo round, which is never stored or posted.
  bool practice_mode = false;

  int roundToPlay() const { return status + 1; }
  bool hasEnded() const { return status >= kResigned; }
};

struct InvitationRecord {
  static constexpr int kSent = 1;
  static constexpr int kRandom = 3;

  std::string id;
  std::string user_id;
  std::string name;
  platform::Timestamp time{};
  int type = 0;
  // The other player's id.
  std::string image;

  bool isReceived() const { return type != kSent && type != kRandom; }
};

struct LeaderboardEntry {
  std::string score;
  std::string user_name;
};

struct ChatMessage {
  std::string msg;
  std::string from;
  platform::Timestamp when{};
};

// Minutes and two-digit seconds, as `time_used` holds them.
std::string formatPlayTime(std::chrono::seconds time);

}  // namespace core
