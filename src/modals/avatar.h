#pragma once

#include <string>

#include "engine/shapes.h"
#include "modals/dialog_context.h"

namespace uix {

// The small avatar frame, centred on `position`. The player's picture fades in on it when it has one.
engine::Image& newAvatar(const DialogContext& context, engine::Group& parent, const std::string& userId,
                         Point position);
// The same with someone's picture on the social network.
engine::Image& newSocialAvatar(const DialogContext& context, engine::Group& parent, const std::string& socialUserId,
                               Point position);

}  // namespace uix
