#pragma once

#include <string_view>

#include "server/api/call.h"

// Invitations to a player and to whoever comes next.
namespace server::invitations {

Outcome create(Call& call);
Outcome createRandom(Call& call);
Outcome accept(Call& call);
Outcome reject(Call& call);
Outcome revoke(Call& call);

// Adds `invitations`, all that the user has sent or received, unless the client's checksum shows that it has them.
void addUnlessKnown(base::Json& reply, const Call& call, std::string_view checksum);

// Has the other players fetch their invitations with `user` again: the checksum covers the ids, but not the names.
void reannounce(Call& call, const User& user);

}  // namespace server::invitations
