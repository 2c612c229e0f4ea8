/*
 * Tests signing in through the sandbox's social network, and the requests, rewards and renames
 * that come with it. A person first logs in to the network and gets an id and a token; connecting
 * with these yields a game account, whose key signs the later game requests. The tests move
 * between the two sides and check that what one side claims is borne out by the other.
 */
#include "base/digest.h"
#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Someone on the social network, not an account of the game: playerOf(connect(person)) leads from
// one to the other. Tests also fill it by hand to pair an id with a wrong token.
struct Person {
  std::string id;
  std::string token;
  std::string name;
};

class Social : public World {
 protected:
  Person meet(const std::string& name) {
    const Json login = post("sandbox/social/login", {{"app_id", configuration["social_app_id"]}, {"name", name}});
    return {login.at("id"), login.at("access_token"), name};
  }

  // The request is unsigned, as there may be no account yet; the token is the proof of who is
  // asking.
  Json connect(const Person& person) {
    return post("facebook/connect", {{"id", person.id}, {"user_name", person.name}, {"access_token", person.token}});
  }

  // The path and the token go into the target as they are, without encoding.
  Json graph(const Person& person, const std::string& path) {
    return Json::parse(get("sandbox/social/" + path + "?access_token=" + person.token).body);
  }

  // `to` is one id or several separated by commas. The result is the id under which the request
  // can be redeemed.
  std::string sendRequest(const Person& from, const std::string& to) {
    return post("sandbox/social/apprequests", {{"access_token", from.token}, {"to", to}}).at("request");
  }

  // Must stay above the two people, because meet() reads the app id from it.
  Json configuration = Json::parse(server->clientConfiguration());
  Person ada = meet("Ada Pebble");
  // The name contains markup and is longer than a user name may be; separate tests rely on each.
  Person zoe = meet("Zoe <b>Longest Name");
};

TEST_F(Social, SignsInOnlyTheOwnerOfTheToken) {
  EXPECT_TRUE(isRefusal(connect({zoe.id, ada.token, "Zoe"})));
  EXPECT_TRUE(isRefusal(connect({zoe.id, "forged", "Zoe"})));
  EXPECT_TRUE(isRefusal(connect({"", "", "Zoe"})));

  // Names are cut to 15 characters, which makes "Zoe <b>Longest " of zoe's. That equals this one
  // but for case, so the last character gives way to a digit: "Zoe <b>Longest2", again 15 long.
  signUp("zoe <b>longest ");
  const Json first = connect(zoe);
  EXPECT_EQ(first["new_facebook_user"], true);
  EXPECT_EQ(first["user"]["id"], graph(zoe, "me")["id"]);
  EXPECT_EQ(first["user"]["user_name"], "Zoe <b>Longest2");
  EXPECT_EQ(first["user"]["inventory"], stockOf(signUp("Yves"))) << "the stock of a new account";
  EXPECT_EQ(connect(zoe)["new_facebook_user"], false);
  // An account made by connecting has no password, and an empty one must not open it.
  EXPECT_TRUE(isRefusal(logIn("Zoe <b>Longest2", "")));
  EXPECT_THAT(graph(ada, "me/friends")["data"],
              Contains(Json{{"id", zoe.id}, {"name", zoe.name}, {"installed", true}}));
}

TEST_F(Social, ShowsLikesAndPostsOnItsPage) {
  EXPECT_THAT(graph(zoe, "me/likes")["data"], IsEmpty());
  EXPECT_TRUE(
      post("sandbox/social/me/feed", {{"access_token", zoe.token}, {"description", "I WON"}}).contains("post_id"));
  const std::string page = exchange(openRequest("sandbox/page/", {{"id", zoe.id}})).body;
  EXPECT_THAT(page, HasSubstr("I WON"));
  // The name must not reach the page as live markup.
  EXPECT_THAT(page, Not(HasSubstr("Zoe <b>")));
  EXPECT_EQ(graph(zoe, "me/likes")["data"].at(0)["id"], configuration["social_page_id"]);
}

TEST_F(Social, MakesOneMatchOfARequestForItsRecipient) {
  const Player sender = playerOf(connect(zoe));
  const Player recipient = playerOf(connect(ada));
  const Fields request = {{"request_id", sendRequest(zoe, ada.id)}};
  // Eve is refused, and her attempt does not use up the request: ada can still redeem it on the
  // next line, though only once.
  EXPECT_TRUE(isRefusal(post(playerOf(connect(meet("Eve"))), "facebook/create_game", request)));
  EXPECT_EQ(post(recipient, "facebook/create_game", request)["success"], true);
  EXPECT_TRUE(isRefusal(post(recipient, "facebook/create_game", request)));
  EXPECT_EQ(poll(sender)["games"].size(), 1);
}

TEST_F(Social, RewardsTheFifthDifferentFriendInvited) {
  const Player bob = signUp("Bob");
  const auto redeem = [this](const Player& player, const std::string& request) {
    return post(player, "purchases/free_brambits", {{"type", "invited_5"}, {"faceresult", request}});
  };
  const Json friends = graph(zoe, "me/friends")["data"];
  std::string four;
  // Leaves a comma at the end, so a fifth id can be appended directly. It needs at least five
  // friends in the sandbox.
  for (int i = 0; i < 4; ++i) four += friends.at(i)["id"].get<std::string>() + ',';
  EXPECT_TRUE(isRefusal(redeem(bob, "12345")));
  // Two different requests to the same four friends count as four invited, so 1 more is missing
  // both times.
  for (int i = 0; i < 2; ++i) {
    const Json early = redeem(bob, sendRequest(zoe, four));
    EXPECT_THAT(early.value("error", ""), HasSubstr("1 more"));
    EXPECT_FALSE(early.contains("inventory"));
  }
  EXPECT_EQ(logIn("Bob")["user"]["num_friends_invited"], 4);

  const std::string five = sendRequest(zoe, four + friends.at(4)["id"].get<std::string>());
  // The 100 Brambits of a new account and 500 for the reward. The same request then earns eve
  // nothing.
  EXPECT_EQ(redeem(bob, five)["inventory"]["brambits"], 600);
  EXPECT_TRUE(isRefusal(redeem(signUp("Eve"), five)));
}

TEST_F(Social, RenamesAnAccountInOthersMatchesAndInvitations) {
  const Player me = playerOf(connect(ada));
  const Player bob = signUp("Bob");
  const std::string id = startMatch(me, bob);
  // Says what bob's client already holds: the match at 0 moves and the checksum of his one
  // invitation, which invite() creates right here. The rename must still bring him both again.
  const Fields known = {{"games", id + "*0"}, {"invites", base::hex(base::md5(invite(me, bob)))}};
  const auto leader = [&] { return post(bob, "statistics/" + bob.id)["blr"].at(0)["user_name"]; };
  // Gives this player a score, so that there is a row for leader() to read.
  playRound(me, id, 1, 100);
  const Json oldName = leader();
  // Taken by bob, as case does not count. For the same reason "ADA PEBBLE" below is no clash with
  // anyone but its own account, and is accepted.
  EXPECT_TRUE(post(me, "facebook/update", {{"user_name", "BOB"}}).contains("errors"));
  // Bob signed up with a password, and this path renames connected accounts.
  EXPECT_TRUE(isRefusal(post(bob, "facebook/update", {{"user_name", "Robert"}})));
  EXPECT_EQ(leader(), oldName);
  EXPECT_EQ(post(me, "facebook/update", {{"user_name", "ADA PEBBLE"}})["user"]["user_name"], "ADA PEBBLE");
  const Json news = post(bob, "games/games_and_invitations", known);
  EXPECT_EQ(news.at("games").at(0)["opponent_name"], "ADA PEBBLE");
  EXPECT_EQ(news.at("invitations").at(0)["name"], "ADA PEBBLE");
  EXPECT_EQ(leader(), "ADA PEBBLE");
}

}  // namespace
}  // namespace server::test
