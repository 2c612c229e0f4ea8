#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scheduler.h"
#include "platform/http.h"

namespace support {

// Keeps every request. One stays open until the test or the `peer` answers it, or until it times out.
class FakeHttp : public platform::Http {
 public:
  using Reply = std::function<void(platform::NetworkEvent)>;

  explicit FakeHttp(engine::Scope& events) : events_(events) {}

  std::vector<platform::HttpRequest> sent;

  // Is handed each request as it is sent, and may reply then, later, twice or never.
  std::function<void(const platform::HttpRequest&, Reply)> peer;

  std::vector<std::string> openUrls() const;

  // Below, `path` is any part of the URL.
  std::vector<platform::HttpRequest> sentTo(std::string_view path) const;
  bool isOpen(std::string_view path) const;

  // Both end the oldest open request at once, and throw when there is none.
  void reply(std::string_view path, std::string body, int status = 200);
  void fail(std::string_view path);

  // The app has ended.
  void reset() { open_.clear(); }

  RequestId request(platform::HttpRequest request,
                    std::function<void(const platform::NetworkEvent&)> listener) override;
  void cancel(RequestId id) override;

 private:
  struct Open {
    std::string url;
    std::function<void(const platform::NetworkEvent&)> listener;
    engine::Timer timeout;
  };

  std::optional<RequestId> oldestOpen(std::string_view path) const;
  RequestId requireOpen(std::string_view path) const;
  void complete(RequestId id, const platform::NetworkEvent& event);

  engine::Scope& events_;
  RequestId lastId_ = 0;
  std::map<RequestId, Open> open_;
};

}  // namespace support
