#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace platform {

using Duration = std::chrono::microseconds;

// The server and the stored files count in whole seconds since the epoch.
using Timestamp = std::chrono::sys_seconds;

constexpr Timestamp fromEpoch(std::int64_t seconds) {
  return Timestamp(std::chrono::seconds(seconds));
}

constexpr std::int64_t toEpoch(Timestamp time) {
  return time.time_since_epoch().count();
}

constexpr float toSeconds(Duration duration) {
  return std::chrono::duration<float>(duration).count();
}

// The wall clock. It runs while the app is suspended, and the player may set it back.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual Timestamp now() const = 0;
  virtual std::tm localTime(Timestamp time) const = 0;
};

}  // namespace platform
