#pragma once

#include <array>

#include "core/sound_loop.h"
#include "game/board.h"
#include "screens/round/tool_button.h"

namespace screens {

// The shelf across the bottom of the screen, with the five tools.
class Toolbox : public engine::Group {
 public:
  static constexpr float kHeight = 90;

  struct Options {
    const uix::Context& ui;
    game::Board& board;
    // Each tool has as many uses as this holds of it, up to its most for a round. Nothing for a solo round, which
    // has the most of each.
    std::optional<core::Inventory> stock;
    uix::Action onMoreTime;
  };

  Toolbox(Group& parent, Options options);

  // How high the title's plate reaches above the shelf, as it is drawn, in the parent's coordinates.
  float titleTop() const;

  // Dims the tools that the board's top row leaves no room for.
  void update();
  bool isUsedUp() const;

  void onBombUsed();
  void onFreeMoveUsed() { freeMoveBtn_.spend(); }
  void resetToolbox();

 private:
  struct Tool;

  ToolButton& addButton(const Tool& tool);
  std::array<ToolButton*, 5> buttons() const { return {&addTiles_, &freeMoveBtn_, &bombBtn_, &shuffleBtn_, &addTime_}; }

  void useAddTiles();
  void useFreeMove();
  void useBomb();
  void useShuffle();
  void useMoreTime();

  Options options_;
  game::Board& board_;
  core::SoundLoop bombLoop_;
  engine::Image& shelf_;
  engine::Image& titlePlate_;
  ToolButton& addTiles_;
  ToolButton& freeMoveBtn_;
  ToolButton& bombBtn_;
  ToolButton& shuffleBtn_;
  ToolButton& addTime_;
};

}  // namespace screens
