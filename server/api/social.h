#pragma once

#include "server/api/call.h"

// The routes that rest on the social network.
namespace server::social {

Outcome connect(Call& call);
Outcome update(Call& call);
Outcome createGame(Call& call);

// Refuses the request when the server has none.
SocialNetwork& network(const Call& call);

}  // namespace server::social
