#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "game/board.h"

namespace screens {

// Counts a round down by the board's play time, and drives the board's time bar and its warnings.
class RoundClock {
 public:
  explicit RoundClock(game::Board& board) : board_(board) {}

  void start();
  void add(std::chrono::seconds time);
  std::chrono::seconds added() const { return length_ - gameconfig::roundtime; }

  // For every frame. It looks at the clock once a second, and after time was added; true when it has just done so.
  bool check();
  std::chrono::seconds left() const { return length_ - board_.getCurrentPlayTime(); }

 private:
  enum class Warning { None, First, Second };

  void warn(Warning warning);

  game::Board& board_;
  std::chrono::seconds length_ = gameconfig::roundtime;
  bool started_ = false;
  std::optional<std::chrono::seconds> lastSecond_;
  Warning warning_ = Warning::None;
};

}  // namespace screens
