#pragma once

#include <functional>
#include <string>

#include "modals/dialog_context.h"

namespace uix {

// Asks the server for a player's statistics and opens them in `parent`, if that still lasts when they come. The free
// edition offers the upgrade in place of anyone else's. Guard `onClose`.
void statsFactory(const DialogContext& context, engine::Group& parent, const std::string& userId,
                  std::function<void()> onClose = {});

}  // namespace uix
