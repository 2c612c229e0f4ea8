#pragma once

#include "server/api/call.h"

// What any player may know of another.
namespace server::players {

Outcome statistics(Call& call);
Outcome search(Call& call);

}  // namespace server::players
