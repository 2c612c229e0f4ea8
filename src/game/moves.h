#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/engravings.h"
#include "game/free_move.h"
#include "game/score.h"
#include "game/tiles.h"

namespace game {

// Carries a move to its end: scan, explode, collapse and scan again, until nothing is found or nothing falls. One move
// runs at a time, and none may be started while `isSwapping`. It draws nothing, and is a node so that a move
// ends with the board.
class Moves : public engine::Group {
 public:
  struct Options {
    core::AudioManager& audio;
    Tiles& tiles;
    Engravings& engravings;
    Score& score;
    Multiplier& multiplier;
    FreeMove& freeMove;
    platform::Random& deck;
    EventCallback eventCallback;
    std::function<void(std::string_view id)> StoreUnlock;
    std::function<void()> onFinished;
  };

  Moves(Group& parent, Options options) : Group(parent), board_(std::move(options)) {}

  bool isSwapping() const { return isSwapping_; }

  void swap(Tile& a, Tile& b);
  void supercharge(Tile& tile);
  void bomb(Cell cell);
  void moveFreely(Tile& tile, Cell target);
  void addRow();
  void shuffle();

 private:
  enum class Cause { Lines, Supercharge, Bomb };

  // What explodes together.
  struct Result {
    Cause cause = Cause::Lines;
    std::vector<Cells> groups;
  };

  void scan(const Cells& collection);
  void link(const Cells& cells);
  void handleSwapResults(const Result& result);
  void checkEngravings(const Cells& cells);
  void explode(const Cells& cells);
  void score(const Result& result);
  void stepUpMultiplier();
  // `appendit` is scanned with what falls.
  void collapse(const std::vector<int>& columns, Tile* appendit = nullptr);
  void collapseCallback(const Cells& dropped);
  void dropNewRow(Duration delay, Tiles::Moved done);
  void finishMove();

  Options board_;
  bool isSwapping_ = false;
  // How many results the running move has had.
  int results_ = 0;
  // A supercharge's new row. It waits for the next collapse that goes on to a scan, in this move or a later one.
  std::vector<Placement> newtiles_;
};

}  // namespace game
