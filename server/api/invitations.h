#pragma once

#include "server/api/call.h"

// Invitations to a player, to an address and to whoever comes next.
namespace server::invitations {

Outcome create(Call& call);
Outcome createByEmail(Call& call);
Outcome createRandom(Call& call);
Outcome accept(Call& call);
Outcome reject(Call& call);
Outcome revoke(Call& call);

// All that the user has sent or received: newest first, and equal times by id.
base::Json listOf(const Call& call);

}  // namespace server::invitations
