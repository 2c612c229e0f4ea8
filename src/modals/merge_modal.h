#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

// Joins an older account with a user name into the social account that is signed in.
ModalWindow& newMergeModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
