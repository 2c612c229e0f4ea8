#pragma once

#include "server/api/call.h"

// The conversation of a match.
namespace server::chat {

Outcome enable(Call& call);
Outcome post(Call& call);
Outcome read(Call& call);

}  // namespace server::chat
