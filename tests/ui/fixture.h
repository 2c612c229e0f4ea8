#pragma once

#include <gmock/gmock.h>

#include "support/sandbox.h"
#include "ui/pressable.h"

namespace uix {

// An empty screen, and a log of the handlers that were called.
struct WidgetTest : testing::Test, support::Sandbox {
  using Log = std::vector<std::string>;
  static constexpr Point kMiddle{160, 240};

  Log log;

  Action note(std::string entry) {
    return [this, entry = std::move(entry)] { log.push_back(entry); };
  }
};

}  // namespace uix
