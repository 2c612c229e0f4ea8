/*
 * Reads the network's replies and dialog responses into plain values for Face. An id is required,
 * so an entry without one is dropped, while a missing name becomes empty text.
 */
#include "services/face_replies.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace services {

std::optional<SocialProfile> profileFrom(const ServerReply& reply) {
  const auto id = base::idAt(reply.json(), "id");
  if (!id || reply.error()) return std::nullopt;
  return SocialProfile{.id = *id,
                       .username = base::textAt(reply.json(), "username").value_or(""),
                       .name = base::textAt(reply.json(), "name").value_or("")};
}

std::optional<std::vector<SocialFriend>> friendsFrom(const ServerReply& reply) {
  if (!base::isList(reply["data"])) return std::nullopt;
  std::vector<SocialFriend> friends;
  for (const base::Json& entry : base::elementsOf(reply["data"])) {
    const auto id = base::idAt(entry, "id");
    if (id) friends.push_back({*id, base::textAt(entry, "name").value_or(""), base::flagAt(entry, "installed")});
  }
  return friends;
}

Liking likingOf(const ServerReply& reply, std::string_view pageId) {
  // Missing `data` is told apart from an empty list, which gives NotFound because any_of over no
  // elements is false.
  if (base::isNull(reply["data"])) return Liking::Error;
  const auto isOurs = [pageId](const base::Json& page) { return base::textAt(page, "id") == pageId; };
  return std::ranges::any_of(base::elementsOf(reply["data"]), isOurs) ? Liking::Success : Liking::NotFound;
}

std::optional<std::string> fieldOf(std::string_view response, std::string_view name) {
  if (response.find(std::string(name) + '=') == std::string_view::npos) return std::nullopt;
  // Without a "?", find gives npos, and npos + 1 wraps to 0, so the whole response is parsed. Both
  // "done?post_id=12" and "post_id=12" therefore give "12".
  return base::Form::parse(response.substr(response.find('?') + 1)).get(name).value_or("");
}

}  // namespace services
