#pragma once

#include <chrono>
#include <cstdint>

namespace server {

using Time = std::chrono::sys_seconds;

// As times are stored and sent.
inline std::int64_t epochSeconds(Time time) {
  return time.time_since_epoch().count();
}

}  // namespace server
