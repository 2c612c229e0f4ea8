#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

// The e-mail address and the password of an account with a user name.
ModalWindow& newPasswordModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
