/*
 * Reads headers, path and query out of a request and builds the JSON error replies. The views it
 * returns point into the request.
 */
#include "server/message.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"

namespace server {

std::string_view Request::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && base::asciiLower(key) == base::asciiLower(name)) return value;
  }
  return {};
}

std::string_view Request::path() const {
  return std::string_view(target).substr(0, target.find('?'));
}

std::string_view Request::query() const {
  // For "/a?b" the query starts at 3; without a "?", min stops at the end, where substr still
  // gives empty text.
  return std::string_view(target).substr(std::min(path().size() + 1, target.size()));
}

Response errorResponse(int status, std::string_view text) {
  return {.status = status, .body = base::dumpJson({{"error", text}})};
}

Response tooLargeResponse() {
  return errorResponse(413, "That request is too large.");
}

}  // namespace server
