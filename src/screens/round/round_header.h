#pragma once

#include "screens/round/multiplier_icon.h"
#include "screens/round/score_counter.h"
#include "ui/button.h"

namespace screens {

// The bar above the board: the round's number, the score, the multiplier and the quit button, which starts disabled.
class RoundHeader : public engine::Group {
 public:
  static constexpr float kHeight = 70;

  struct Options {
    const uix::Context& ui;
    int round = 1;
    std::function<void(int multiplier)> onDecay;
    uix::Action onQuit;
  };

  RoundHeader(Group& parent, const Options& options);

  ScoreCounter& score;
  uix::Button& quitButton;
  MultiplierIcon& multiplierIcon;
};

}  // namespace screens
