#pragma once

#include <chrono>
#include <map>
#include <string>

#include "server/epoch.h"

namespace server {

// Counts attempts under any key, in a window that opens with the first.
class AttemptLimiter {
 public:
  AttemptLimiter(int most, std::chrono::seconds window) : most_(most), window_(window) {}

  // Counts one; false when there have been too many.
  bool admit(const std::string& key, Time now);
  void forgive(const std::string& key) { counts_.erase(key); }
  void forgetExpired(Time now);

 private:
  struct Count {
    Time until;
    int attempts = 0;
  };

  int most_;
  std::chrono::seconds window_;
  std::map<std::string, Count> counts_;
};

}  // namespace server
