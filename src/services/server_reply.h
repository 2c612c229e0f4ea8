#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/http.h"

namespace services {

// The outcome of a request, decoded. It stays within the services: their callers get records.
class ServerReply {
 public:
  explicit ServerReply(const platform::NetworkEvent& event);

  // The transport failed.
  bool isError() const { return isError_; }
  const std::string& response() const { return response_; }

  // Null unless the body is a JSON object or list.
  const base::Json& json() const { return *json_; }
  bool isDecoded() const { return !base::isNull(json()); }

  const base::Json& operator[](std::string_view key) const { return base::memberOf(json(), key); }
  bool has(std::string_view key) const { return base::flagAt(json(), key); }

  // An `error` that is no text is still an error, and reads as the general failure.
  std::optional<std::string> error() const;
  std::string message() const;

  // The first message of each field of `errors`, a line each.
  std::string errorsText() const;

 private:
  bool isError_;
  std::string response_;
  std::shared_ptr<const base::Json> json_;
};

}  // namespace services
