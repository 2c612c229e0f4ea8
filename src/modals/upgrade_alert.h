#pragma once

#include "ui/context.h"

namespace uix {

// Tells the free edition's player that something needs the paid one, and offers its page in the store. Either answer
// hides the activity indicator.
void showUpgradeAlert(const Context& ui);

void openPaidEditionPage(const Context& ui);

}  // namespace uix
