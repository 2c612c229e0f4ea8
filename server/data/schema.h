#pragma once

#include <span>

namespace server {

// Step n takes a database from version n to n + 1. A step that has been released never changes; add another.
std::span<const char* const> migrations();

}  // namespace server
