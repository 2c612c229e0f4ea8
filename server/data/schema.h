#pragma once

#include <span>

namespace server {

// Step n takes a database from version n to n + 1. A step that has been released never changes; add another.
std::span<const char* const> migrations();

// Triggers of one connection, kept in memory, that call watched() whenever what a reply keeps between requests may
// have changed: the leaderboards, and the names shown on them.
const char* watches();

}  // namespace server
