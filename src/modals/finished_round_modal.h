#pragma once

#include <optional>

#include "game/score.h"
#include "modals/dialog_context.h"
#include "services/matches.h"

namespace uix {

// The overlay that tells how a round went. Its close button leaves the scene. A solo round has no reply. It is no
// window, and is not on the modal stack.
engine::Group& newFinishedRoundModal(const DialogContext& context, engine::Group& parent,
                                     const std::optional<services::TurnReply>& reply, const game::RoundScores& board);

}  // namespace uix
