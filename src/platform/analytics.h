/*
 * An interface through which the app starts analytics with a key.
 */
#pragma once

#include <string>

namespace platform {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void start(const std::string& key) = 0;
};

}  // namespace platform
