#pragma once

#include "screens/round/currency_popups.h"
#include "screens/round/round_clock.h"
#include "screens/round/round_header.h"
#include "screens/round/toolbox.h"

namespace screens {

// One round, from the falling tiles until the board is cleared away. It turns what the board reports into what the
// player sees and hears, and decides when play is over.
class Round : public engine::Group {
 public:
  struct Options {
    const uix::Context& ui;
    game::OfflineGame& offlineGame;
    int number = 1;
    // At least one.
    std::vector<game::Placement> tiles;
    // The player's tools; nothing in a solo round.
    std::optional<core::Inventory> stock;
    std::function<void(std::string_view id)> StoreUnlock;
    // The board has settled and the score has been counted. It is called again for every quit after that.
    std::function<void(const game::RoundScores&)> onEnded;
  };

  Round(Group& parent, Options options);

  void enterFrame();
  // Brings the time bar up to date with a clock that ran on without it.
  void resume() { addTime(0s); }
  // What the quit button does, for the back key as well while play goes on: nothing before play has begun, and no
  // second question while one is up.
  void askToQuit();
  // The end has been set off: the time ran out, the board was emptied or the player quit.
  bool isOver() const { return phase_ != Phase::Playing; }

  const game::Board& board() const { return board_; }

 private:
  enum class Phase { Playing, Settling, Ended };

  bool isSolo() const { return !options_.stock; }
  void placeBoard();
  void updateCallback(const game::BoardEvent& event);
  void addTime(std::chrono::seconds time);
  void onQuitAnswer(bool quit);
  void endPlay();
  void endRound();

  Options options_;
  const uix::Context& ui_;
  game::Board& board_;
  Toolbox& toolbox_;
  RoundHeader& header_;
  CurrencyPopups& popups_;
  RoundClock clock_;
  Phase phase_ = Phase::Playing;
  bool quitQuestionUp_ = false;
  bool boardEmptied_ = false;
  bool cheaterStored_ = false;
};

}  // namespace screens
