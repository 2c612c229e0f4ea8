#pragma once

#include <functional>

#include "ui/context.h"
#include "ui/pressable.h"
#include "ui/stock_wells.h"

namespace uix {

// The signed-in user's lives and Brambits, between the statistics button and the get-more button.
class BBar : public engine::Group {
 public:
  struct Options {
    Point position;
    // Opens the user's statistics.
    Action onStatistics;
    // Opens the currency-and-items dialog, which must call `onClose` when it closes.
    std::function<void(Action onClose)> onGetMore;
  };

  BBar(Group& parent, const Context& ui, Options options);

  // Shows the user's stock as it is now.
  void update() { wells_->update(); }

  // Stops the arrows.
  void clear() { arrows_.cancel(); }

  Rect localBounds() const override { return children().front()->bounds(); }

 private:
  void addGetMoreButton(std::function<void(Action)> onGetMore);
  void addArrows();

  const Context& ui_;
  StockWells* wells_ = nullptr;
  engine::Tween arrows_;
};

BBar& newBBar(const Context& ui, engine::Group& parent, BBar::Options options);

}  // namespace uix
