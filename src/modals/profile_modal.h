#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

// The signed-in user's picture and name, with rows that lead to the statistics, the password and signing out.
ModalWindow& newProfileModal(const DialogContext& context, engine::Group& parent, Action onClose = {});

}  // namespace uix
