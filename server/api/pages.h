#pragma once

#include <string>
#include <string_view>

#include "server/api/call.h"

// What browsers see.
namespace server::pages {

Outcome showLogo(Call& call);

// A whole page. `body` is HTML, so anything from a player must have gone through escape.
Response html(std::string_view title, std::string_view body);
std::string escape(std::string_view text);

// A PNG from the built assets.
Response picture(const Call& call, std::string_view name);

}  // namespace server::pages
