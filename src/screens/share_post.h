#pragma once

#include <string>

#include "screens/screen.h"
#include "ui/pressable.h"

namespace screens {

// Lets the player post the message, with a link to our web site, on the micro-blogging service. `onShared`, which the
// caller guards or leaves empty, comes when the share popup has sent it. Off iOS there is only the service's page, and
// no telling what happened there: it then comes when the page is closed.
void sharePost(const Context& context, const std::string& message, uix::Action onShared = {});

}  // namespace screens
