#pragma once

#include "server/api/call.h"

// The sandbox social network as a browser sees it.
namespace server::sandbox {

Outcome showPage(Call& call);
Outcome likePage(Call& call);
Outcome showPortrait(Call& call);

}  // namespace server::sandbox
