#pragma once

#include <functional>
#include <string>

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

struct SearchModalOptions {
  // A player was chosen. Every dialog closes straight after.
  std::function<void(const std::string& playerId)> onInvitation;
};

// "Find Players", by user name or e-mail address.
ModalWindow& newSearchModal(const DialogContext& context, engine::Group& parent, SearchModalOptions options);

}  // namespace uix
