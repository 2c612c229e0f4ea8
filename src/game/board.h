#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/soft_layer.h"
#include "game/moves.h"
#include "game/offline_game.h"
#include "game/time_bar.h"

namespace game {

// The board of one round, with its origin at the frame's top left. It decides what a touch or a tool means and whether
// it is allowed now; Moves does the rest.
class Board : public engine::Group {
 public:
  static constexpr Size kSize{304, 354};

  struct Options {
    const uix::Context& ui;
    // Records and replays, under the developer flags.
    OfflineGame& offlineGame;
    // At least one.
    std::vector<Placement> tiles;
    EventCallback eventCallback;
    std::function<void(std::string_view id)> StoreUnlock;
  };

  Board(Group& parent, Options options);

  bool isSwapping() const { return moves_.isSwapping(); }
  // No move runs, and play has not ended. The tools below refuse when it does not hold.
  bool takesTools() const { return !isSwapping() && !isOver_; }

  // Both switch their mode, and tell whether it is now on.
  bool activateBomb();
  bool activateFreeMove();
  // Each tells whether it was carried out. The seconds of More Time are the round's to add.
  bool dropRowOfTiles();
  bool shuffle();
  bool addTime();

  bool canDropTiles() const { return tiles_.GetTilesOnRow(1).empty(); }
  bool canFreeMoveTiles() const { return tiles_.GetTilesOnRow(1).size() < kSide; }

  void setMultiplier(int value) { multiplier_.SetMultiplier(value); }
  std::chrono::seconds getCurrentPlayTime() { return score_.GetCurrentPlayTime(); }
  const RoundScores& getRoundScores() const { return score_.GetRoundResult(); }

  // Ends play. `onSettled` is called at once on an idle board, else a second after the running move has ended.
  void gameOver(std::function<void()> onSettled);
  // Leaves the bare frame, once play has settled.
  void clear();

  TimeBar& timeBar() const { return timeBar_; }
  const Slots& slots() const { return slots_; }
  const Tiles& tiles() const { return tiles_; }

  Rect localBounds() const override { return Rect::around({}, kSize, kTopLeft); }

 private:
  bool takesMoves() const { return hasStarted_ && takesTools(); }
  void delayedStartup();
  void onTileTouch(Cell cell);
  void onSlotTouch(Cell cell);
  void select(Tile& tile);
  void onMoveFinished();
  void rewardEmptyBoard();
  void announce(const std::string& text);
  void record(HistoryEntry entry);
  void replay();

  Options options_;
  const uix::Context& ui_;
  // Apart from the chance that effects use up, so that what is dealt depends on neither frames nor settings.
  platform::Random deck_;
  Score score_;
  Multiplier multiplier_;

  engine::Image& bg_;
  Engravings& engravings_;
  Slots& slots_;
  Group& effectsGroup_;
  engine::SoftLayer& light_;
  Tiles& tiles_;
  TimeBar& timeBar_;

  FreeMove freeMove_;
  Moves& moves_;
  bool next_is_bomb_ = false;
  bool hasStarted_ = false;
  bool isOver_ = false;
  std::function<void()> roundEndedCallback_;
  // What is still to be replayed.
  std::deque<HistoryEntry> history_;
};

}  // namespace game
