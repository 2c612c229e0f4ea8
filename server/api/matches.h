#pragma once

#include <string>
#include <string_view>

#include "server/api/call.h"
#include "server/data/matches.h"

// A match from its deal to its deletion.
namespace server::matches {

Outcome startRound(Call& call);
Outcome postTurn(Call& call);
Outcome resign(Call& call);
Outcome remove(Call& call);

// Deals a match between the user and `other`, and tells the other. Returns what to tell the user.
std::string begin(Call& call, const User& other);

// Refuses the request unless the user has that match.
Match ownMatch(const Call& call, std::string_view id);

}  // namespace server::matches
