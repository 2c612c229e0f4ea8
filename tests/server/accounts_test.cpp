/*
 * Drives sign-up, sign-in, password resets, search and push settings through the server's
 * requests, and judges them by the replies, the mail, the log and the push file. The usual path is
 * to sign up a player, change something, move the clock or restart, and then look again as a
 * client would. A Player holds the key from its sign-up, so a test can tell whether an old key
 * still works after the account has changed.
 */
#include "base/text.h"
#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Accounts : public World {
 protected:
  // Takes the first mail, so at(0) throws if none was sent. The 6 skips the length of "token=",
  // and the split drops whatever follows the token.
  std::string mailedToken() {
    const std::string mail = takeMail().at(0);
    return base::split(mail.substr(mail.find("token=") + 6)).at(0);
  }

  // Returns the body as text, since the answer is a page for a browser and not JSON.
  std::string reset(const std::string& token, const std::string& password) {
    return exchange(openRequest("users/reset_password", {{"token", token}, {"password", password}})).body;
  }

  std::vector<std::string> search(const Player& player, const std::string& query) {
    std::vector<std::string> names;
    for (const Json& found : post(player, "search", {{"q", query}})) names.push_back(found.at("player"));
    return names;
  }
};

TEST_F(Accounts, KeepTheirKeyThroughSignOutPasswordChangeAndRestart) {
  const Player alice = signUp("Alice");
  post(alice, "users/logout");
  EXPECT_TRUE(isRefusal(post(alice, "users/change_password", {{"old_password", "guess"}, {"new_password", "néw"}})));
  // A password needs three characters, not three bytes: "né" is two characters in three bytes and
  // is refused, while "néw" is accepted below.
  EXPECT_TRUE(isRefusal(post(alice, "users/change_password", {{"old_password", "secret"}, {"new_password", "né"}})));
  EXPECT_FALSE(isRefusal(post(alice, "users/change_password", {{"old_password", "secret"}, {"new_password", "néw"}})));
  // What is checked from here on has to come from the stored data, not from the memory of the
  // server that made the change.
  restart();

  EXPECT_TRUE(isRefusal(logIn("Alice")));
  const Json user = logIn("ALICE", "néw").at("user");
  EXPECT_EQ(user["key"], alice.key);
  EXPECT_EQ(user["user_name"], "Alice");
  EXPECT_EQ(user["inventory"],
            R"({"lives":5,"brambits":100,"bombs":2,"shuffles":3,"swaps":4,"rows":4,"times":1})"_json);
  // The log covers both servers and the failed attempts too; neither password nor the key may turn
  // up in it.
  EXPECT_THAT(log, Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("néw"), HasSubstr(alice.key))));
}

TEST_F(Accounts, NeedAPlainNameThatIsFreeInAnyCase) {
  signUp("Åsa");
  signUp("Жанна");
  // Takes more bytes than the sixteen-letter name refused below, and passes because length is
  // counted in characters.
  signUp("ééééééééééééééé");
  // Two names that differ from taken ones only in case, also outside ASCII, one too short, one too
  // long, a tab, bytes that are not UTF-8, and U+0085, a control character that is valid UTF-8.
  for (const char* name : {"åSA", "жАННА", "x", "sixteen letters!", "tab\there", "bad\xFF\xFE", "c1\xC2\x85"}) {
    EXPECT_TRUE(post("users/signup", {{"user_name", name}, {"password", "secret"}})["errors"].contains("user_name"))
        << name;
  }
  // Both faults are reported in one reply, so the client need not ask twice.
  EXPECT_EQ(post("users/signup", {{"user_name", "x"}, {"password", "éé"}})["errors"].size(), 2);
}

TEST_F(Accounts, GiveANameToOneOfTwoWhoAskWhileTheirPasswordsAreHashed) {
  std::vector<Job> jobs;
  // Jobs are kept instead of run, so that both requests are under way before either has an
  // account. The options take effect with the restart.
  options.background = [&jobs](Lane, Job job) { jobs.push_back(std::move(job)); };
  restart();
  std::vector<Json> replies;
  for (const char* name : {"Alice", "alice"}) {
    server->handle(openRequest("users/signup", {{"user_name", name}, {"password", "secret"}}),
                   [&replies](const Response& response) { replies.push_back(Json::parse(response.body)); });
  }
  EXPECT_THAT(replies, IsEmpty());
  // A job returns a second callable that finishes the request, hence the two calls. The first to
  // finish gets the name, so the name must be checked again after the hashing.
  for (const Job& job : jobs) job()();
  EXPECT_TRUE(replies.at(0).contains("user"));
  EXPECT_TRUE(replies.at(1).contains("errors"));
}

TEST_F(Accounts, LimitGuessesByNameAndByAddress) {
  signUp("Alice");
  signUp("Bob");
  // Fifteen good sign-ins do not use up the allowance; the ten wrong guesses that follow do, and
  // then even the right password is refused. A guess at "alice" counts against "Alice".
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(logIn("Alice").contains("user"));
  for (int i = 0; i < 10; ++i) logIn("alice", "guess");
  EXPECT_THAT(logIn("Alice").value("error", ""), HasSubstr("Too many"));
  EXPECT_TRUE(logIn("Bob").contains("user"));
  advance(5min);
  EXPECT_TRUE(logIn("Alice").contains("user"));

  // With a new name each time, no single name reaches its limit, so Bob's refusal can only come
  // from the count for the address. From another address he gets in.
  for (int i = 0; i < 120; ++i) logIn("nobody" + std::to_string(i));
  EXPECT_TRUE(isRefusal(logIn("Bob")));
  Request elsewhere = openRequest("users/login", {{"user_name", "Bob"}, {"password", "secret"}});
  elsewhere.peer = "192.0.2.1";
  EXPECT_TRUE(send(elsewhere).contains("user"));
}

TEST_F(Accounts, AreResetByALinkThatWorksOnce) {
  const Player alice = signUp("Alice");
  // Without a mail address on the account there is nowhere to send a link.
  EXPECT_TRUE(isRefusal(post("users/forgot_password", {{"user_info", "Alice"}})));
  post(alice, "users/update", {{"email", "alice@example.org"}});
  EXPECT_TRUE(post("users/forgot_password", {{"user_info", "ALICE@example.org"}}).contains("message"));
  const std::string token = mailedToken();
  // Asking again while a link is open does not spoil that link, and asking alone leaves the old
  // password in force.
  EXPECT_EQ(post("users/forgot_password", {{"user_info", "Alice"}})["already_changed"], true);
  EXPECT_TRUE(logIn("Alice").contains("user"));

  // Neither opening the page nor offering a password that is too short uses up the token; the
  // first accepted password does.
  EXPECT_THAT(get("users/reset_password?token=" + token).body, HasSubstr("new password for Alice"));
  EXPECT_THAT(reset(token, "x"), HasSubstr("at least 3"));
  EXPECT_THAT(reset(token, "fresh"), HasSubstr("has been changed"));
  EXPECT_THAT(reset(token, "again"), HasSubstr("expired"));
  // Unlike a change of password by its owner, a reset gives the account a new key, so a client
  // that still signs with the old one is shut out.
  EXPECT_NE(playerOf(logIn("Alice", "fresh")).key, alice.key);
  EXPECT_EQ(poll(alice)["access_denied"], true);
  EXPECT_THAT(log, Not(HasSubstr(token)));
}

TEST_F(Accounts, LinksEndAfterAnHourOrWithTheAddress) {
  const Player alice = signUp("Alice");
  post(alice, "users/update", {{"email", "alice@example.org"}});
  exchange(openRequest("users/request_password", {{"user_info", "Alice"}}));
  // The hour itself is already too late: a link is good for less than an hour.
  advance(1h);
  EXPECT_THAT(reset(mailedToken(), "fresh"), HasSubstr("expired"));

  post("users/forgot_password", {{"user_info", "Alice"}});
  // An empty address removes the stored one, and the link that was sent to it ends at once.
  post(alice, "users/update", {{"email", ""}});
  EXPECT_THAT(reset(mailedToken(), "fresh"), HasSubstr("expired"));
}

TEST_F(Accounts, PagesShowNamesAndRefusalsAsText) {
  // Angle brackets are allowed in a name, so it is the page that has to escape them, here as
  // numeric character references.
  post(signUp("<b>Al"), "users/update", {{"email", "al@example.org"}});
  const Request ask = openRequest("users/request_password", {{"user_info", "<b>Al"}});
  for (int i = 0; i < 10; ++i) exchange(ask);
  EXPECT_THAT(exchange(ask).body, HasSubstr("<p>Too many"));
  EXPECT_THAT(get("users/reset_password?token=" + mailedToken()).body, HasSubstr("for &#60;b&#62;Al"));
}

TEST_F(Accounts, TakeOnlyAnAddressThatIsValidAndTheirOwn) {
  const Player alice = signUp("Alice");
  post(signUp("Bob"), "users/update", {{"email", "bob@example.org"}});
  post(alice, "users/update", {{"email", "alice@example.org"}});
  // The second is Bob's in another case, the third would add a header line to a mail, and the
  // fourth would read as two recipients.
  for (const char* email : {"x", "BOB@example.org", "a@b\r\nBcc: c", "a@b,c@d"}) {
    EXPECT_TRUE(post(alice, "users/update", {{"email", email}}).contains("errors")) << email;
  }
  // A missing field leaves the address as it was, whereas an empty one would clear it.
  post(alice, "users/update");
  EXPECT_EQ(logIn("Alice")["user"]["email"], "alice@example.org");
}

TEST_F(Accounts, AreFoundByTheStartOfANameOrAWholeAddress) {
  const Player me = signUp("Ann");
  post(signUp("Anna"), "users/update", {{"email", "a@example.org"}});
  for (const char* name : {"annÉ", "Joanne", "50%"}) signUp(name);
  // Ann does not find herself, and Joanne has the letters in the middle, not at the start.
  EXPECT_THAT(search(me, "ANN"), ElementsAre("Anna", "annÉ"));
  EXPECT_THAT(search(me, "anné"), ElementsAre("annÉ"));
  EXPECT_THAT(search(me, "A@example.org"), ElementsAre("Anna"));
  EXPECT_THAT(search(me, "a@example"), IsEmpty());
  // A percent sign is taken literally; as an SQL wildcard it would have found everyone.
  EXPECT_THAT(search(me, "%"), IsEmpty());
  // Someone who searches by address learns the name, but the reply does not repeat the address.
  EXPECT_THAT(post(me, "search", {{"q", "a@example.org"}}).dump(), Not(HasSubstr("example")));

  for (int i = 0; i < 30; ++i) signUp("Ann" + std::to_string(i));
  // Thirty-two names match, the thirty new ones with Anna and annÉ, and the list stops at 25.
  EXPECT_EQ(search(me, "a").size(), 25);
}

TEST_F(Accounts, GetPushMessagesAsTheirModeAllowsUntilTheySignOut) {
  const Player alice = signUp("Alice");
  const Player bob = signUp("Bob");
  // The invitation is revoked each time, because a second one to the same player would otherwise
  // return the open one and give no news.
  const auto inviteOnce = [&] { post(bob, "invitations/revoke", {{"invitation_id", invite(bob, alice)}}); };
  post(alice, "users/save_token", {{"device_token", "phone"}, {"device_type", "android"}, {"mode", "1"}});
  inviteOnce();
  for (const char* mode : {"0", "2"}) {
    post(alice, "users/set_push_mode", {{"mode", mode}});
    inviteOnce();
  }
  post(alice, "users/logout", {{"device_token", "phone"}});
  inviteOnce();
  // Four invitations leave two lines: one with sound from mode 1, and one without sound from the
  // two modes after it. The one after the sign-out leaves none.
  EXPECT_THAT(base::split(base::readFile(folder.path() / "outbox/push.log").value(), "\n"),
              ElementsAre(HasSubstr(R"("sound":true)"), HasSubstr(R"("sound":false)")));
}

TEST_F(Accounts, AreWelcomedBackAfterAWeek) {
  const Player alice = signUp("Alice");
  // Two gaps of six days make twelve in all and earn nothing, so the week is counted from the last
  // visit and not from sign-up.
  for (int i = 0; i < 2; ++i) {
    advance(6 * 24h);
    EXPECT_THAT(achievementsOf(alice), IsEmpty());
  }
  advance(7 * 24h);
  EXPECT_THAT(achievementsOf(alice), Contains("grp.BA.Welcome.Back"));
}

}  // namespace
}  // namespace server::test
