#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/face.h"

// What the social network's replies say. Its ids reach addresses of pictures, so one that is not safe is left out.
namespace services {

// The "me" reply, without the token: nothing for an error or an id that is not safe.
std::optional<SocialProfile> profileFrom(const ServerReply& reply);

// The friend list's `data`; nothing when it is no list.
std::optional<std::vector<SocialFriend>> friendsFrom(const ServerReply& reply);

// Whether the page with that id is among the liked pages in `data`; an error only when there is no `data`.
Liking likingOf(const ServerReply& reply, std::string_view pageId);

// A field of a dialog's response, which is a query with or without an address before it. A dialog that was sent says
// so with the field's name and "=", wherever they stand: nothing without them, and an empty value where they are not
// a field of the query.
std::optional<std::string> fieldOf(std::string_view response, std::string_view name);

}  // namespace services
