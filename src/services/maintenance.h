#pragma once

#include <functional>

#include "services/net.h"

namespace services {

class Maintenance {
 public:
  explicit Maintenance(Net& net) : net_(net) {}

  // Asks the server once. `onOver` comes only when it is back; Session::homeScene is where to go then. Guard it.
  void check(std::function<void()> onOver);

 private:
  Net& net_;
};

}  // namespace services
