#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/achievements.h"
#include "services/poll.h"

namespace services {

struct TurnReply {
  // As stored. Its last `my_rounds` is the round just posted.
  core::GameRecord game;
  // Before this round's gain.
  int experience = 0;
  std::vector<core::LeaderboardEntry> blr;
  std::vector<core::LeaderboardEntry> ble;
  std::optional<std::string> bl_reset;
};

struct TurnListener {
  std::function<void(const TurnReply&)> onAccepted;
  // With the message for the "Error" alert. Nothing was stored.
  std::function<void(const std::string& message)> onRefused;
};

// Already stored, but not yet shown.
struct RoundStart {
  enum class Outcome { Started, OutOfSync, NoLives, Failed };

  Outcome outcome = Outcome::Failed;
  // Never empty, except when the round has started.
  std::string error;
  // With OutOfSync: the match as the server has it.
  std::optional<core::GameRecord> game;
  // False when the reply could not be read at all, so that the server's answer is unknown.
  bool isDecoded = true;
};

// The requests about one match. Each stores its reply and then calls its listener, which the caller guards; none is
// called when the player cancels the offer to retry. Setting `current_game` is left to the caller.
class Matches {
 public:
  Matches(const uix::Context& ui, DbManager& db, Session& session, Net& net, Poll& poll, Achievements& achievements);

  // These three do nothing while one of them is pending for the same match.
  void startRound(const core::GameRecord& game, std::function<void(const RoundStart&)> onReply);
  // From the request until its listener is called or the player gives up on it. The server may have started the round
  // meanwhile.
  bool isStarting(const std::string& gameId) const;
  // An accepted turn has also gone to the game network, with its achievements.
  void postTurn(const core::GameRecord& game, const core::RoundResult& result, const core::RoundToolUsage& usage,
                TurnListener listener);
  // Ends a round that was started and never finished. Shows its own notifications.
  void terminateRound(const core::GameRecord& game, std::function<void(const core::GameRecord&)> onChanged);

  // Gives the resigned match, or nothing when the screen should be left: the reason has been shown and a poll started.
  // Under maintenance that scene is entered and the listener is not called.
  void resign(const core::GameRecord& game, std::function<void(const std::optional<core::GameRecord>&)> onReply);

  // Pays for the chat and shows any refusal. The listener comes when the stock was stored.
  void enableChat(const std::string& gameId, std::function<void(bool enabled)> onStock);

  // Gone from the cache at once, whatever the server says.
  void deleteGame(const std::string& gameId);

 private:
  std::string urlOf(const std::string& gameId, std::string_view action) const;
  base::Form postData(const core::GameRecord& game) const;
  void sendAlone(const std::string& gameId, std::string_view action, const base::Form& form, Indicator indicator,
                 Net::Listener listener);
  void sendTurn(const core::GameRecord& game, const base::Json& result, const base::Json& usage,
                Net::Listener listener);
  std::optional<core::GameRecord> store(const ServerReply& reply);
  RoundStart storeRoundStart(const ServerReply& reply);
  std::optional<core::GameRecord> storeResignation(const std::string& gameId, const ServerReply& reply);
  void reportRound(const core::GameRecord& game);

  const uix::Context& ui_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  Poll& poll_;
  Achievements& achievements_;
  struct Pending {
    // Whose start or turn it is.
    engine::Watch session;
    bool isStart = false;
  };

  // By match: the request on its way.
  std::map<std::string, Pending> pending_;
};

}  // namespace services
