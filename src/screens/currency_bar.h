#pragma once

#include "screens/screen.h"
#include "ui/currency_bar.h"

namespace screens {

// The bar along the bottom of the screen. Its buttons open the user's statistics and the shop in `screen`.
uix::BBar& addCurrencyBar(const Context& context, engine::Group& screen);

}  // namespace screens
