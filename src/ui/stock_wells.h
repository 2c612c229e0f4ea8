#pragma once

#include <string>

#include "ui/context.h"

namespace uix {

// The signed-in user's lives and Brambits under their captions, for a bar that has a well at each of the two points.
class StockWells : public engine::Group {
 public:
  StockWells(Group& parent, const Context& ui, Point lives, Point brambits);

  // Shows the stock as it is now.
  void update();

 private:
  Group& addWell(const std::string& caption, Point center);
  void showLives(int lives);
  void showBrambits(int brambits);

  const Context& ui_;
  Group& livesValue_;
  Group& brambitsValue_;
};

}  // namespace uix
