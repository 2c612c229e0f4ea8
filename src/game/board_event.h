#pragma once

#include <chrono>
#include <functional>

namespace game {

// What the board tells the round.
struct BoardEvent {
  enum class Type {
    // The tiles have landed and the first engravings are lit: the clock starts.
    START,
    // `delta` points brought the total to `score`.
    SCORE,
    // `time` is added to the round.
    TIME,
    // The multiplier was stepped up to `value`, or stayed there at the top.
    MULTIPLIER,
    BOMB,
    // A move ended in free-move mode.
    FREEMOVE,
    EMPTYBOARD,
    // `brambits` were earned.
    BRAMBITS,
  };

  Type datatype = Type::START;
  int score = 0;
  int delta = 0;
  std::chrono::seconds time{};
  int value = 0;
  int brambits = 0;
};

using EventCallback = std::function<void(const BoardEvent&)>;

}  // namespace game
