#pragma once

#include <string_view>

#include "server/data/users.h"

namespace server::achievements {

// Those that only the server can know of.
inline constexpr std::string_view kUnbeatable = "grp.BA.Unbeatable";
inline constexpr std::string_view kWelcomeBack = "grp.BA.Welcome.Back";
inline constexpr std::string_view kAnotherLeague = "grp.BA.Another.League";

// Adds those among the comma-separated ids that a client can earn.
void addReported(User& user, std::string_view ids);

}  // namespace server::achievements
