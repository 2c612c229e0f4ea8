/*
 * Keeps the points, tool counts and play time of a round, and reports changes of points and income
 * through the event callback. Play time builds up whenever it is asked for, between StartGame and
 * EndGame.
 */
#include "game/score.h"

#include <algorithm>
#include <utility>

namespace game {

Score::Score(const platform::Clock& clock, EventCallback eventCallback, ShowScore showScore)
    : clock_(clock), eventCallback_(std::move(eventCallback)), showScore_(std::move(showScore)) {}

void Score::StartGame() {
  countedUpTo_ = clock_.now();
}

void Score::EndGame() {
  // Must come before the reset, which stops the last stretch from being added.
  scores_.result.time_used = core::formatPlayTime(GetCurrentPlayTime());
  countedUpTo_.reset();
}

std::chrono::seconds Score::GetCurrentPlayTime() {
  if (countedUpTo_) {
    const platform::Timestamp now = clock_.now();
    // If the clock goes from 100 back to 90, nothing is added, and counting goes on from 90: at 95
    // it adds 5.
    playTime_ += std::max(now - *countedUpTo_, std::chrono::seconds::zero());
    countedUpTo_ = now;
  }
  return playTime_;
}

// Two lines at multiplier 3 each show three times line4score, and their sum goes out as one event.
void Score::ScoreLines(const std::vector<Cells>& lines, int multiplier) {
  const int points = gameconfig::line4score * multiplier;
  for (const Cells& line : lines) showScore_(line, points);
  add(points * static_cast<int>(lines.size()));
}

void Score::ScoreSuperCharge(const Cells& row, int multiplier) {
  const int points = (gameconfig::superchargescore + gameconfig::tilescore * static_cast<int>(row.size())) * multiplier;
  showScore_(row, points);
  add(points);
}

int Score::BoardCleared(int multiplier) {
  const int bonus = gameconfig::boardclearedscore * multiplier;
  add(bonus);
  return bonus;
}

void Score::AddIncome(int brambits) {
  scores_.usage.brambits_earned += brambits;
  eventCallback_({.datatype = BoardEvent::Type::BRAMBITS, .brambits = brambits});
}

void Score::add(int points) {
  scores_.result.result += points;
  eventCallback_({.datatype = BoardEvent::Type::SCORE, .score = scores_.result.result, .delta = points});
}

}  // namespace game
