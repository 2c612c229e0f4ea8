#pragma once

#include <vector>

#include "modals/dialog_context.h"
#include "modals/modal_window.h"
#include "services/face.h"

namespace uix {

struct FacebookFriendsModalOptions {
  std::vector<services::SocialFriend> friends;
  // Comes when the window closes.
  Action callback;
};

// The user's friends on the social network: those who play can be challenged, the others invited to the game.
ModalWindow& newFacebookFriendsModal(const DialogContext& context, engine::Group& parent,
                                     FacebookFriendsModalOptions options);

}  // namespace uix
