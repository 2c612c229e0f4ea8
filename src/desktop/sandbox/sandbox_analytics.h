#pragma once

#include "platform/analytics.h"

namespace desktop {

// Sends nothing anywhere.
class SandboxAnalytics : public platform::Analytics {
 public:
  void start(const std::string& /*key*/) override {}
};

}  // namespace desktop
