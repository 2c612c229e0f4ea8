#pragma once

#include <optional>

#include "core/records.h"
#include "game/board_event.h"
#include "game/grid.h"
#include "platform/clock.h"

namespace game {

struct RoundScores {
  core::RoundResult result;
  core::RoundToolUsage usage;
};

// The bookkeeper of one round. Each scoring operation sends one SCORE event.
class Score {
 public:
  // Shows what one line or row was worth.
  using ShowScore = std::function<void(const Cells&, int points)>;

  Score(const platform::Clock& clock, EventCallback eventCallback, ShowScore showScore);

  void StartGame();
  // Only the first call counts.
  void EndGame();
  // Wall-clock time, so that suspending the app is no pause. Setting the clock back takes none of it away.
  std::chrono::seconds GetCurrentPlayTime();

  void ScoreLines(const std::vector<Cells>& lines, int multiplier);
  void ScoreSuperCharge(const Cells& row, int multiplier);
  // Gives the bonus.
  int BoardCleared(int multiplier);

  void AddChainReaction() { ++scores_.result.chains; }
  void AddLinksMade(int count) { scores_.result.connections += count; }
  void AddRemovedTiles(int count) { scores_.result.removed += count; }
  // Sends BRAMBITS.
  void AddIncome(int brambits);

  void IncrementBombsUsed() { ++scores_.usage.bombs; }
  void IncrementSwapsUsed() { ++scores_.usage.swaps; }
  void IncrementRowsUsed() { ++scores_.usage.rows; }
  void IncrementTimesUsed() { ++scores_.usage.times; }
  void IncrementShufflesUsed() { ++scores_.usage.shuffles; }

  const RoundScores& GetRoundResult() const { return scores_; }

 private:
  void add(int points);

  const platform::Clock& clock_;
  EventCallback eventCallback_;
  ShowScore showScore_;
  RoundScores scores_;
  std::chrono::seconds playTime_{};
  // Nothing before the start and after the end.
  std::optional<platform::Timestamp> countedUpTo_;
};

}  // namespace game
