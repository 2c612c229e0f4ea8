/*
 * Sends form requests to one service and boils each reply down to a JSON body and an error text.
 * Both get() and post() go through send(), which keeps an indicator up until the reply comes.
 */
#include "desktop/sandbox/sandbox_service.h"

#include <nlohmann/json.hpp>

#include "desktop/native/activity_indicator.h"

namespace desktop {

std::string SandboxService::urlOf(const std::string& path, const base::Form& query) const {
  return baseUrl_ + path + (query.fields().empty() ? "" : "?" + query.encode());
}

void SandboxService::get(const std::string& path, const base::Form& query, Listener listener) {
  send({.url = urlOf(path, query)}, std::move(listener));
}

void SandboxService::post(const std::string& path, const base::Form& form, Listener listener) {
  send({.method = "POST", .url = urlOf(path, {}), .body = form.encode()}, std::move(listener));
}

void SandboxService::send(platform::HttpRequest request, Listener listener) {
  auto& indicator = overlay_.layer(Overlay::Layer::Dialogs).add<ActivityIndicator>();
  const auto onReply = [&indicator, listener = std::move(listener)](const platform::NetworkEvent& event) {
    indicator.remove();
    const base::Json body = base::parseJson(event.response).value_or(base::Json());
    const bool isGood = event.status == 200 && !body.is_null();
    // The service's own error text wins, whatever the status. Otherwise only status 200 with
    // readable JSON passes as good. The body is a local that the reply refers to, so listeners
    // must copy what they keep.
    listener({body, base::textAt(body, "error").value_or(isGood ? "" : "The sandbox cannot be reached.")});
  };
  http_.request(std::move(request), indicator.guard(onReply));
}

}  // namespace desktop
