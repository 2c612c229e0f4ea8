#pragma once

#include "ui/context.h"
#include "ui/pressable.h"

namespace uix {

// Tells the player, over a shade, that the daily free lives are due. A touch anywhere closes it.
class FreeLivesBanner : public engine::Group {
 public:
  struct Options {
    // The picture was touched: opens the currency-and-items dialog on its "FREE Stuff" tab.
    Action onOpen;
    // The shade was touched: allows the ad banner again, and shows it.
    Action showBannerAd;
  };

  FreeLivesBanner(Group& parent, const Context& ui, Options options);

  void close() { remove(); }

 private:
  void closeOnTouch(Node& node, Action action);
};

FreeLivesBanner& newFreeLivesBanner(const Context& ui, engine::Group& parent, FreeLivesBanner::Options options);

}  // namespace uix
