#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

// The three volumes, the colour marks and reduced effects. Music plays while it is open.
ModalWindow& newAudioNGameSetupModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
