/*
 * Puts a single board on a sandbox stage and drives it by taps on its cells. deal replaces the
 * board and start also waits for the round to begin, so one of them must come before anything that
 * uses board(). What the board reports is noted as text, timed from the last restart of the
 * events, and a test compares it with what it expects.
 */
#pragma once

#include <set>

#include <fmt/core.h>

#include "game/board.h"
#include "support/board_text.h"
#include "support/sandbox.h"

namespace support {

inline Point pointOf(const game::Board& board, game::Cell cell) {
  return board.tiles().toStage(game::centerOf(cell));
}

// A board alone on the stage.
class BoardSandbox : public Sandbox {
 public:
  using Sandbox::Sandbox;

  game::OfflineGame offlineGame{ui()};
  // Each with its time since the last `deal` or `swap`, as "800 SCORE 100".
  std::vector<std::string> events;
  std::set<std::string> unlocks;

  game::Board& board() const { return *board_; }
  BoardText text() const { return textOf(board_->tiles().layout()); }
  const core::RoundResult& result() const { return board_->getRoundScores().result; }
  const core::RoundToolUsage& usage() const { return board_->getRoundScores().usage; }

  void deal(const BoardText& rows) {
    if (board_) board_->remove();
    // Restarted before the board is made, so that whatever it reports while being built is kept.
    restartEvents();
    // The stage owns the board; board_ only points to it.
    board_ = &root().add<game::Board>({.ui = ui(),
                                       .offlineGame = offlineGame,
                                       .tiles = placementsOf(rows),
                                       .eventCallback = [this](const game::BoardEvent& event) { note(event); },
                                       .StoreUnlock = [this](std::string_view id) { unlocks.emplace(id); }});
  }

  // Deals, and waits until the round has started.
  void start(const BoardText& rows) {
    deal(rows);
    advance(3s);
    // Drops what the start itself reported and sets the clock back to zero.
    restartEvents();
  }

  void touch(game::Cell cell) { tapAt(pointOf(*board_, cell)); }

  void swap(game::Cell a, game::Cell b) {
    restartEvents();
    touch(a);
    touch(b);
  }

  // Gives the time that the running move still took, to the frame.
  Duration settle() {
    const Duration began = root().now();
    while (board_->isSwapping()) advance(frameTime);
    return root().now() - began;
  }

  void restartEvents() {
    events.clear();
    since_ = root().now();
  }

 private:
  void note(const game::BoardEvent& event) {
    // Indexed by the event's type, so the order must follow that enumeration; a type beyond the
    // list throws.
    constexpr std::array kNames{"START", "SCORE", "TIME", "MULTIPLIER", "BOMB", "FREEMOVE", "EMPTYBOARD", "BRAMBITS"};
    std::string text = fmt::format("{} {}", (root().now() - since_) / 1ms, kNames.at(static_cast<int>(event.datatype)));
    // The sum shows whichever amount is set: a delta of 100 after 800 ms reads "800 SCORE 100". A
    // zero sum leaves the number out.
    const auto amount = event.delta + event.time.count() + event.value + event.brambits;
    events.push_back(amount == 0 ? text : fmt::format("{} {}", text, amount));
  }

  game::Board* board_ = nullptr;
  Duration since_{};
};

}  // namespace support
