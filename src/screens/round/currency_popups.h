#pragma once

#include <deque>

#include "ui/context.h"

namespace screens {

// The Wumpet drops in from the top left to tell of each amount earned, one amount after another.
class CurrencyPopups : public engine::Group {
 public:
  CurrencyPopups(Group& parent, const uix::Context& ui);

  void announce(int amount);

 private:
  void showBPop();

  const uix::Context& ui_;
  // The first is on the screen.
  std::deque<int> queue_;
};

}  // namespace screens
