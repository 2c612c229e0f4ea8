#pragma once

#include <string_view>

#include "game/board.h"
#include "soak/harness.h"
#include "support/player.h"

namespace soak {

// What a player does who takes the screen as it comes. A tap goes to any match that can be reached, and is false when
// there is none.
class Hands {
 public:
  Hands(support::Player& player, Dice& dice) : player_(player), dice_(dice) {}

  bool tap(std::string_view label) { return tapAnyOf(player_.findTexts(label)); }
  bool tapPicture(std::string_view name) { return tapAnyOf(player_.findPictures(name)); }
  bool tapAnyOf(std::vector<engine::Node*> targets);

  // Presses any button of the alert, or dismisses it.
  void answerAnyhow();

  // A free move if one is on offer, else the best of a few swaps.
  void makeAMove(const game::Board& board);

 private:
  game::Cells bestSwap(const game::Board& board, const game::Cells& cells);

  support::Player& player_;
  Dice& dice_;
};

}  // namespace soak
