/*
 * Runs one round's board as a gatekeeper between touches, tools and Moves. Tiles land, the
 * engravings sweep, and only then does delayedStartup open the board to moves. Taps on tiles and
 * slots are checked, recorded if the developer flag asks for it, and turned into a selection or a
 * move. Moves reports back through onMoveFinished, which rewards an empty board, continues a
 * replay, and completes a gameOver() that had to wait.
 */
#include "game/board.h"

#include <limits>
#include <utility>

#include "core/achievement_ids.h"
#include "effects/explosion.h"
#include "effects/text_effect.h"

namespace game {
namespace {

using Action = HistoryEntry::Action;

constexpr Point kGridOrigin{1.5, 33};

}  // namespace

// Members are initialised in the order of their declaration, which these arguments rely on: moves_
// takes references to nearly everything before it. The callback given to score_ uses tiles_, which
// is bound later, so it must not run during construction.
Board::Board(Group& parent, Options options)
    : Group(parent),
      options_(std::move(options)),
      ui_(options_.ui),
      deck_(ui_.platform.random.between(1, std::numeric_limits<int>::max())),
      score_(ui_.platform.clock, options_.eventCallback,
             [this](const Cells& line, int points) { tiles_.ShowScore(line, points); }),
      bg_(add<engine::Image>(ui_.image("board.png"))),
      engravings_(add<Engravings>(ui_, deck_)),
      slots_(add<Slots>(ui_, [this](Cell cell) { onSlotTouch(cell); })),
      effectsGroup_(add<Group>()),
      light_(effectsGroup_.add<engine::SoftLayer>()),
      tiles_(add<Tiles>({ui_, slots_, effectsGroup_, light_, deck_, [this](Cell cell) { onTileTouch(cell); }})),
      timeBar_(add<TimeBar>(ui_, effectsGroup_)),
      freeMove_(ui_.audio, slots_),
      moves_(add<Moves>({.audio = ui_.audio,
                         .tiles = tiles_,
                         .engravings = engravings_,
                         .score = score_,
                         .multiplier = multiplier_,
                         .freeMove = freeMove_,
                         .deck = deck_,
                         .eventCallback = options_.eventCallback,
                         .StoreUnlock = options_.StoreUnlock,
                         .onFinished = [this] { onMoveFinished(); }})) {
  bg_.anchor = kTopLeft;
  slots_.position = tiles_.position = effectsGroup_.position = kGridOrigin;
  // The order matters: effects end up above the tiles, and both above the time bar that was added
  // after them.
  tiles_.toFront();
  effectsGroup_.toFront();
  effects::explosion::init(*this, light_);
  effects::initTextEffect(*this);
  after(600ms, [this] { ui_.audio.PlaySFX(core::Sound::TILE_ENTRY); });
  tiles_.AnimateEntry(options_.tiles, [this] { engravings_.setEngravings([this] { delayedStartup(); }); });
}

// A refused call changes nothing and returns the mode as it stands. Clearing the selection makes
// the next tap on an ordinary tile a bomb rather than a deselection.
bool Board::activateBomb() {
  if (takesTools()) {
    record({Action::Bomb});
    tiles_.selection.ClearSelected();
    next_is_bomb_ = !next_is_bomb_;
  }
  return next_is_bomb_;
}

bool Board::activateFreeMove() {
  if (takesTools() && canFreeMoveTiles()) {
    record({Action::FreeMove});
    tiles_.selection.ClearSelected();
    if (freeMove_.isOn()) {
      freeMove_.switchOff();
      freeMove_.playEnd();
    } else {
      freeMove_.switchOn();
    }
  }
  return freeMove_.isOn();
}

bool Board::dropRowOfTiles() {
  tiles_.selection.ClearSelected();
  // takesMoves also needs the startup to be over, while the tools that go by takesTools may be
  // used before it.
  if (!takesMoves() || !canDropTiles()) return false;
  moves_.addRow();
  return true;
}

bool Board::shuffle() {
  if (!takesMoves()) return false;
  moves_.shuffle();
  return true;
}

bool Board::addTime() {
  if (!takesTools()) return false;
  ui_.audio.PlaySFX(core::Sound::ADD_TIME);
  score_.IncrementTimesUsed();
  return true;
}

void Board::gameOver(std::function<void()> onSettled) {
  // Set before the test, so that no new move or tool starts while a running move plays out.
  isOver_ = true;
  if (isSwapping()) {
    roundEndedCallback_ = std::move(onSettled);
  } else {
    score_.EndGame();
    onSettled();
  }
}

void Board::clear() {
  freeMove_.switchOff();
  tiles_.RemoveAll();
  engravings_.killEngravings();
  timeBar_.hideTimeBar();
}

void Board::delayedStartup() {
  hasStarted_ = true;
  score_.StartGame();
  options_.eventCallback({.datatype = BoardEvent::Type::START});
  announce("START|NOW!");
  // Without the flag history_ stays empty, and onMoveFinished never schedules a replay.
  if (!ui_.config.developer.playhistory) return;
  for (const HistoryEntry& entry : options_.offlineGame.ReadHistory()) history_.push_back(entry);
  replay();
}

void Board::onTileTouch(Cell cell) {
  Tile* tile = tiles_.GetTileByPosition(cell);
  if (!tile || !takesMoves()) return;
  // Recorded only once accepted, so a tap that was refused never enters the history.
  record({Action::TileTap, cell});
  ui_.audio.PlaySFX(core::Sound::TILE_TOUCH);
  if (tile->isLocked()) {
    moves_.supercharge(*tile);
  } else if (tiles_.selection.contains(*tile)) {
    // The bomb is tested last and disarmed only there, so tapping a locked or a selected tile
    // leaves it armed.
    tiles_.selection.UnSetSelectedTile(*tile);
  } else if (std::exchange(next_is_bomb_, false)) {
    tiles_.selection.ClearSelected();
    moves_.bomb(cell);
  } else {
    select(*tile);
  }
}

void Board::select(Tile& tile) {
  tiles_.selection.SetSelectedTile(tile);
  Tile& older = *tiles_.selection.GetSelected().front();
  // The tile is alone in the selection, so this was the first of two taps.
  if (&older == &tile) return;
  if (freeMove_.isOn()) {
    // In free-move mode the newer tile replaces the older one. That keeps a single tile selected,
    // which onSlotTouch requires.
    tiles_.selection.UnSetSelectedTile(older);
  } else {
    moves_.swap(older, tile);
  }
}

void Board::onSlotTouch(Cell cell) {
  const std::vector<Tile*>& selected = tiles_.selection.GetSelected();
  // The highlight is the permission here; free-move mode itself is not asked.
  if (!takesMoves() || !slots_.isHighlighted(cell) || selected.size() != 1) return;
  record({Action::SlotTap, cell});
  slots_.clearHighlights();
  moves_.moveFreely(*selected.front(), cell);
}

void Board::onMoveFinished() {
  if (tiles_.GetTilesOnBoard().empty()) {
    rewardEmptyBoard();
  } else if (!history_.empty()) {
    // The pause separates replayed moves. If play has ended by then, replay finds takesMoves false
    // and does nothing.
    after(200ms, [this] { replay(); });
  }
  // Comes after the reward, so a gameOver() that the EMPTYBOARD callback makes while the move
  // still counts as running is served at once.
  if (roundEndedCallback_) {
    score_.EndGame();
    after(1s, std::exchange(roundEndedCallback_, nullptr));
  }
}

void Board::rewardEmptyBoard() {
  // Closes the board to moves and tools, but EndGame is left to gameOver().
  isOver_ = true;
  announce("BOARD EMPTY|" + std::to_string(score_.BoardCleared(multiplier_.GetMultiplier())));
  options_.StoreUnlock(core::achievement::kSweeper);
  options_.eventCallback({.datatype = BoardEvent::Type::EMPTYBOARD});
}

void Board::announce(const std::string& text) {
  effects::newTextEffect(effectsGroup_, {.text = text, .position = kGridCenter});
}

void Board::record(HistoryEntry entry) {
  if (ui_.config.developer.savehistory) options_.offlineGame.history.Add(entry);
}

void Board::replay() {
  // Entries that start no move follow each other directly. One that starts a move ends the loop,
  // and onMoveFinished resumes it.
  while (takesMoves() && !history_.empty()) {
    // A copy, since pop_front destroys the entry.
    const HistoryEntry entry = history_.front();
    history_.pop_front();
    switch (entry.action) {
      case Action::TileTap: onTileTouch(entry.cell); break;
      case Action::SlotTap: onSlotTouch(entry.cell); break;
      case Action::Bomb: activateBomb(); break;
      case Action::FreeMove: activateFreeMove(); break;
    }
  }
}

}  // namespace game
