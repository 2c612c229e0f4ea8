/*
 * Ties a method and a path pattern to a handler and to the conditions that must hold before it
 * runs.
 */
#pragma once

#include <optional>
#include <string_view>

#include "server/api/call.h"

namespace server {

struct Route {
  enum Needs { kNothing = 0, kSignature = 1, kTls = 2, kSandbox = 4 };

  std::string_view method;
  // A "*" stands for an id.
  std::string_view pattern;
  Outcome (*handler)(Call&);
  int needs = kNothing;
};

struct RouteMatch {
  const Route& route;
  // Must not outlive the request, whose target it points into.
  std::string_view id;
};

std::optional<RouteMatch> findRoute(const Request& request);

}  // namespace server
