#pragma once

#include "modals/dialog_context.h"

namespace uix {

// What a support request needs, the way to the support site, and the reset of the cache. It is not on the modal
// stack: it goes with its close button, the reset or its parent.
engine::Group& newHelpModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
