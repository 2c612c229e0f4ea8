#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

// The status bar and the push mode, which only Android lets the game choose.
ModalWindow& newDeviceSettingsModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
