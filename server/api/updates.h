#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "server/api/call.h"

// How a client learns what has changed: the poll and the live channel.
namespace server::updates {

Outcome poll(Call& call);
Outcome subscribe(Call& call);
Outcome tellTime(Call& call);

// The moves of each game that the client has, from the poll's "id*moves,id*moves"; refuses the request when an entry
// is not of that form.
std::map<std::string, std::int64_t> movesKnownToClient(std::string_view games);

}  // namespace server::updates
