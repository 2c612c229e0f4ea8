#pragma once

#include <functional>
#include <string>

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

struct FriendsModalOptions {
  // A friend was chosen. Every dialog closes straight after.
  std::function<void(const std::string& playerId)> onInvitation;
};

// The friends whom the user has collected in matches.
ModalWindow& newFriendsModal(const DialogContext& context, engine::Group& parent, FriendsModalOptions options);

}  // namespace uix
