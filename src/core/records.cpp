/*
 * Writes a length of time as minutes and seconds.
 */
#include "core/records.h"

#include <fmt/core.h>

namespace core {

std::string formatPlayTime(std::chrono::seconds time) {
  // 125 seconds give "2:05". Minutes do not roll over into hours, so 3600 seconds give "60:00".
  return fmt::format("{}:{:02}", time.count() / 60, time.count() % 60);
}

}  // namespace core
