#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

inline constexpr std::size_t kLargestBody = 1024 * 1024;
inline constexpr char kJsonType[] = "application/json";

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method = "GET";
  // The path and the query, as they were sent.
  std::string target = "/";
  Headers headers;
  std::string body;
  // It came through TLS.
  bool secure = false;
  std::string peer = "127.0.0.1";

  // The first header of that name, whatever its case; empty when there is none.
  std::string_view header(std::string_view name) const;
  std::string_view path() const;
  std::string_view query() const;
};

struct Response {
  int status = 200;
  std::string contentType = kJsonType;
  std::string body;
};

using Respond = std::function<void(Response)>;

// A JSON object with `text` as its `error`.
Response errorResponse(int status, std::string_view text);
Response tooLargeResponse();

}  // namespace server
