/*
 * Turns random draws into taps on the simulated player: on labels and pictures, on the buttons of
 * an alert, and on the board.
 */
#include "soak/hands.h"

#include "support/board_sandbox.h"

namespace soak {

bool Hands::tapAnyOf(std::vector<engine::Node*> targets) {
  // Shuffling first makes the first reachable node a random one among those that can be reached.
  dice_.shuffle(targets);
  const auto target = std::ranges::find_if(targets, [this](engine::Node* node) { return player_.isReachable(*node); });
  if (target == targets.end()) return false;
  player_.tapAt((*target)->stageBounds().center());
  return true;
}

void Hands::answerAnyhow() {
  support::FakeNative& native = player_.device.native;
  // An alert must be showing, as its buttons are read without a check.
  dice_.oneIn(5) ? native.dismissAlert() : native.answer(dice_.anyOf(native.alert()->buttons));
}

void Hands::makeAMove(const game::Board& board) {
  const game::Cells cells = board.tiles().GetTilesOnBoard();
  if (cells.empty() || board.isSwapping()) return;
  const game::Cells free = board.slots().GetAllFreeSlotsOnTop();
  const bool isFreeMove = !free.empty() && board.slots().isHighlighted(free.front());
  const game::Cells move = isFreeMove ? game::Cells{dice_.anyOf(cells), dice_.anyOf(free)} : bestSwap(board, cells);
  for (const game::Cell cell : move) player_.tapAt(support::pointOf(board, cell));
}

game::Cells Hands::bestSwap(const game::Board& board, const game::Cells& cells) {
  const game::Layout before = board.tiles().layout();
  game::Cells best;
  std::size_t mostLines = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    // Both draws may give the same tile, which changes nothing. The first pair is kept even
    // without lines, so a pair always comes back; later ones must beat it, and a tie keeps the
    // earlier.
    const game::Cells pair{dice_.anyOf(cells), dice_.anyOf(cells)};
    game::Layout layout = before;
    std::swap(layout[pair[0]], layout[pair[1]]);
    const std::size_t lines = game::Scan(layout, pair).result.size();
    if (best.empty() || lines > mostLines) best = pair;
    mostLines = std::max(mostLines, lines);
  }
  return best;
}

}  // namespace soak
