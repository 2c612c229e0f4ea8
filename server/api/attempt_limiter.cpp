/*
 * Limits attempts per key within fixed windows that further attempts do not extend.
 */
#include "server/api/attempt_limiter.h"

namespace server {

bool AttemptLimiter::admit(const std::string& key, Time now) {
  Count& count = counts_[key];
  // The `until` of a new entry is the epoch, so it starts over like an expired one.
  if (count.until <= now) count = {.until = now + window_};
  if (count.attempts == most_) return false;
  ++count.attempts;
  return true;
}

void AttemptLimiter::forgetExpired(Time now) {
  std::erase_if(counts_, [now](const auto& entry) { return entry.second.until <= now; });
}

}  // namespace server
