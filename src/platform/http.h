#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What Signature Version 4 needs to sign a request to object storage.
struct StorageCredentials {
  std::string accessKeyId;
  std::string secretKey;
  std::string region;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  // A POST without a Content-Type is sent as a form.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::seconds timeout{30};
  std::optional<StorageCredentials> signWith;
};

struct NetworkEvent {
  // The transport failed. An HTTP status of any kind is no failure of the transport.
  bool isError = false;
  int status = 0;
  std::string response;
};

class Http {
 public:
  using RequestId = std::uint64_t;

  virtual ~Http() = default;

  // Never waits. The listener is called once, from the event loop, unless the request is cancelled first.
  virtual RequestId request(HttpRequest request, std::function<void(const NetworkEvent&)> listener) = 0;
  virtual void cancel(RequestId id) = 0;
};

}  // namespace platform
