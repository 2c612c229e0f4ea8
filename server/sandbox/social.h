#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/api/call.h"

// A social network without passwords, in which everyone is everyone's friend.
namespace server::sandbox {

inline constexpr std::string_view kAppId = "200000000000001";
inline constexpr std::string_view kPageId = "300000000000001";

// Also brings in the made-up people.
std::unique_ptr<SocialNetwork> makeSocialNetwork(Database& db);

Outcome listPeople(Call& call);
Outcome logIn(Call& call);
Outcome describeMe(Call& call);
Outcome listFriends(Call& call);
Outcome listLikes(Call& call);
Outcome postToFeed(Call& call);
Outcome sendAppRequest(Call& call);

// The link that opens the game on an app request.
std::string linkTo(std::string_view requestId);

}  // namespace server::sandbox
