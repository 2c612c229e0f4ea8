// The social network's replies, which the network and the players on it write. Every reader reads each input: as
// the body of a reply, and as the response of a dialog.

#include <nlohmann/json.hpp>

#include "base/form.h"
#include "base/text.h"
#include "fuzz/target.h"
#include "services/face_replies.h"

namespace fuzz {
namespace {

using base::Json;
using services::ServerReply;

constexpr std::string_view kPageId = "517204938261457";

// The body goes through text again, so whatever is read back has been written and parsed, as the
// input itself is.
ServerReply replyOf(const Json& body) {
  return ServerReply({.status = 200, .response = base::dumpJson(body)});
}

void checkProfile(const ServerReply& reply) {
  const auto profile = services::profileFrom(reply);
  if (!profile) return;
  require(base::isSafeId(profile->id) && !reply.error(), "a profile has a safe id and no error");
  const auto again =
      services::profileFrom(replyOf({{"id", profile->id}, {"username", profile->username}, {"name", profile->name}}));
  // Only these three fields go into the second reply, so the profile must depend on nothing else
  // that the input held.
  require(again && again->id == profile->id && again->username == profile->username && again->name == profile->name,
          "a profile reads back as written");
}

void checkFriends(const ServerReply& reply) {
  const auto friends = services::friendsFrom(reply);
  // An empty list still counts as read: {"data":[]} must give a list without friends, not nothing.
  require(friends.has_value() == base::isList(reply["data"]), "a friend list is read from a list and only from one");
  if (!friends) return;
  Json data = Json::array();
  for (const services::SocialFriend& person : *friends) {
    // It names the friend's picture in its address.
    require(base::isSafeId(person.id), "a friend's id is safe");
    data.push_back({{"id", person.id}, {"name", person.name}, {"installed", person.installed}});
  }
  const auto again = services::friendsFrom(replyOf({{"data", data}}));
  const auto isSame = [](const auto& a, const auto& b) {
    return a.id == b.id && a.name == b.name && a.installed == b.installed;
  };
  // The second reply holds just what the first reading kept, so the second reading must drop, add
  // or reorder nothing; a differing length fails here too.
  require(again && std::ranges::equal(*again, *friends, isSame), "a friend list reads back as written");
}

void checkLiking(const ServerReply& reply) {
  using services::Liking;
  const Liking liking = services::likingOf(reply, kPageId);
  require((liking == Liking::Error) == base::isNull(reply["data"]), "only a reply without data fails");
  if (liking == Liking::Error) return;
  // Data of another kind than a list, such as 5, is no error above, but it would make push_back
  // throw, so an empty list takes its place.
  Json data = base::isList(reply["data"]) ? reply["data"] : Json::array();
  // Last in the list, so that the reader has to get past every entry of the input to find the
  // page.
  data.push_back({{"id", kPageId}});
  require(services::likingOf(replyOf({{"data", data}}), kPageId) == Liking::Success, "our page is found among any");
}

void checkDialogResponse(std::string_view response) {
  for (const std::string_view name : {"post_id", "request"}) {
    const auto field = services::fieldOf(response, name);
    // The name counts wherever it stands, even at the end of a longer one: "my_post_id=7" must
    // give a `post_id`, and so must "post_id=" with nothing after it.
    require(field.has_value() == (response.find(std::string(name) + '=') != std::string_view::npos),
            "a dialog was sent when its response names the field");
    if (!field) continue;
    const std::string written = "fbconnect://success?" + base::Form().add(std::string(name), *field).encode();
    require(services::fieldOf(written, name) == field, "a dialog's response reads back as written");
  }
}

}  // namespace

Misses play(std::string_view input) {
  const ServerReply reply({.status = 200, .response = std::string(input)});
  checkProfile(reply);
  checkFriends(reply);
  checkLiking(reply);
  checkDialogResponse(input);
  return {};
}

}  // namespace fuzz
