/*
 * Builds the bar, wires its two buttons to modals and stands it on the bottom edge of the screen.
 * The handlers hold `context` and `screen` by reference, so both must outlive the bar. The user's
 * id is read at the press, not when the bar is made.
 */
#include "screens/currency_bar.h"

#include "modals/brambits_modal.h"
#include "modals/stats_modal.h"
#include "services/services.h"

namespace screens {

uix::BBar& addCurrencyBar(const Context& context, engine::Group& screen) {
  const auto openStatistics = [&context, &screen] {
    uix::statsFactory(context, screen, context.services.session.user().id);
  };
  const auto openShop = [&context, &screen](uix::Action onClose) {
    uix::newBrambitsModal(context, screen, {.onClose = std::move(onClose)});
  };
  auto& bar = uix::newBBar(context.ui, screen, {.onStatistics = openStatistics, .onGetMore = openShop});
  bar.place(kBottom, context.ui.device.screen().at(kBottom));
  return bar;
}

}  // namespace screens
