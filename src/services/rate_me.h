#pragma once

#include "ui/context.h"

namespace services {

class RateMe {
 public:
  explicit RateMe(const uix::Context& ui) : ui_(ui) {}

  // Counts a visit to the games list, and asks for a rating at every fiftieth until the player has decided.
  void rateMe();

 private:
  void onAnswer(int button);

  const uix::Context& ui_;
  engine::Lifetime lifetime_;
};

}  // namespace services
