#pragma once

#include "server/api/call.h"

// How a client learns what has changed: the poll and the live channel.
namespace server::updates {

Outcome poll(Call& call);
Outcome subscribe(Call& call);
Outcome tellTime(Call& call);

}  // namespace server::updates
