/*
 * Takes the app's requests and ends them when a test, a peer or the timeout says so. request()
 * files each under a rising id, and all three then go through complete(), which removes the entry
 * and calls its listener. An id that is no longer open is ignored, so a request is answered at
 * most once.
 */
#include "support/fake_http.h"

#include <stdexcept>

namespace support {

std::vector<std::string> FakeHttp::openUrls() const {
  std::vector<std::string> urls;
  for (const auto& [id, open] : open_) urls.push_back(open.url);
  return urls;
}

std::vector<platform::HttpRequest> FakeHttp::sentTo(std::string_view path) const {
  auto requests = sent;
  std::erase_if(requests, [path](const auto& request) { return request.url.find(path) == std::string::npos; });
  return requests;
}

bool FakeHttp::isOpen(std::string_view path) const {
  return oldestOpen(path).has_value();
}

void FakeHttp::reply(std::string_view path, std::string body, int status) {
  complete(requireOpen(path), {.status = status, .response = std::move(body)});
}

void FakeHttp::fail(std::string_view path) {
  complete(requireOpen(path), {.isError = true});
}

FakeHttp::RequestId FakeHttp::request(platform::HttpRequest request,
                                      std::function<void(const platform::NetworkEvent&)> listener) {
  const RequestId id = ++lastId_;
  open_[id] = {request.url, std::move(listener),
               events_.after(request.timeout, [this, id] { complete(id, {.isError = true}); })};
  sent.push_back(request);
  // The answer waits for the event loop, so a peer that replies at once does not reach the
  // listener before request() has returned the id.
  const auto reply = [this, id](platform::NetworkEvent event) {
    events_.after(0ms, [this, id, event = std::move(event)] { complete(id, event); });
  };
  if (peer) peer(request, events_.guard(reply));
  return id;
}

void FakeHttp::cancel(RequestId id) {
  if (const auto open = open_.extract(id)) open.mapped().timeout.cancel();
}

std::optional<FakeHttp::RequestId> FakeHttp::oldestOpen(std::string_view path) const {
  // The map runs by rising id, so the first match is the oldest: of 3 and 5, 3 is taken.
  for (const auto& [id, open] : open_) {
    if (open.url.find(path) != std::string::npos) return id;
  }
  return std::nullopt;
}

FakeHttp::RequestId FakeHttp::requireOpen(std::string_view path) const {
  if (const auto id = oldestOpen(path)) return *id;
  throw std::logic_error("no request to " + std::string(path) + " is open");
}

void FakeHttp::complete(RequestId id, const platform::NetworkEvent& event) {
  // Taken out before the listener runs, since that may send or cancel requests itself.
  const auto open = open_.extract(id);
  if (!open) return;
  open.mapped().timeout.cancel();
  if (open.mapped().listener) open.mapped().listener(event);
}

}  // namespace support
