/*
 * Tests the path of a managed request, from its attempts and the alert after the last one to
 * refusals, sign-out and replies that arrive too late. NetTest counts the replies that reach its
 * listener, which tells a reply passed on from one that was dealt with before it got there. The
 * steps in time matter, because a retry goes out only after a pause and an answered alert takes
 * effect a little later.
 */
#include "services/fixture.h"

namespace services {
namespace {

namespace scene = core::scene;

struct NetTest : testing::Test, Phone {
  int heard = 0;

  void send(Net::Managed how = {}) {
    services.net.AsyncSigned(
        "http://api/x", services.session.form(), [this](const ServerReply&) { ++heard; }, std::move(how));
  }
};

TEST_F(NetTest, FiveAttemptsAndARetryShareOneIdempotencyKey) {
  send({.indicator = Indicator::Hidden});
  EXPECT_FALSE(isWaiting());
  // An empty body counts as a failed attempt. After 60 + 900 ms there is still one request; 1100
  // ms later the second is out, and the indicator shows although it was asked to stay hidden.
  reply("x", "");
  advance(900ms);
  EXPECT_EQ(http.sent.size(), 1);
  advance(1100ms);
  EXPECT_TRUE(isWaiting());
  for (int attempt = 2; attempt <= 5; ++attempt) {
    http.fail("x");
    advance(2s);
  }
  EXPECT_FALSE(isWaiting());

  // Retry starts five more attempts, which makes ten, and Cancel ends them without telling the
  // listener.
  answer("Retry");
  advance(250ms);
  loseConnection("x");
  answer("Cancel");
  advance(5s);
  EXPECT_EQ(heard, 0);
  ASSERT_EQ(http.sent.size(), 10);
  EXPECT_EQ(http.sent[0].headers.at(0).first, "Idempotency-Key");
  // The same key on every attempt lets a server recognise a repeat. A separate send must get a new
  // key.
  EXPECT_THAT(http.sent, testing::Each(testing::Field(&platform::HttpRequest::headers, http.sent[0].headers)));
  send();
  EXPECT_NE(http.sent.back().headers, http.sent[0].headers);
}

TEST(Net, RefusalsAreShownAndReachOnlyARawListener) {
  struct Case {
    std::string body;
    bool raw;
    bool heard;
    std::string alert;
    std::string_view scene;
  };
  // The reply's status is 500 each time, so the body alone decides. Of several errors, the first
  // message of each field is shown. A maintenance flag matters only beside an error, and a raw
  // listener receives even that without an alert or a change of scene.
  for (const Case& c : std::vector<Case>{
           {"{}", false, true, "", scene::kGames},
           {"<html>", false, true, "", scene::kGames},
           {R"({"maintenance":true})", false, true, "", scene::kGames},
           {R"({"errors":{}})", false, false, "", scene::kGames},
           {R"({"errors":{"a":["one","two"],"b":["three"]}})", false, false, "*** one\n*** three\n", scene::kGames},
           {R"({"error":"no"})", false, false, "no", scene::kGames},
           {R"({"error":"no","maintenance":1})", false, false, "", scene::kMaintenance},
           {R"({"error":"no","maintenance":1})", true, true, "", scene::kGames},
       }) {
    SCOPED_TRACE(c.body);
    Phone phone;
    bool heard = false;
    phone.services.net.AsyncSigned("http://api/x", {}, [&](const ServerReply&) { heard = true; }, {.raw = c.raw});
    phone.reply("x", c.body, 500);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(phone.alertMessage(), c.alert);
    EXPECT_EQ(phone.scene(), c.scene);
    EXPECT_FALSE(phone.isWaiting());
  }
}

TEST_F(NetTest, ClosingAnErrorRebuildsTheSceneButNeverARoundOrTheTransit) {
  const auto refuseOn = [this](std::string_view name) {
    scenes.gotoScene(name);
    send();
    reply("x", R"({"error":"no"})");
    answer("OK");
    advance(20ms);
    // The blank transit scene does not lead on, so nextScene tells where it would go. For the
    // transit and the round it still holds the value left by the match case.
    return scene() + " to " + scenes.nextScene;
  };
  EXPECT_EQ(refuseOn(scene::kMatch), "dummy to menu-score");
  EXPECT_EQ(refuseOn(scene::kTransit), "dummy to menu-score");
  EXPECT_EQ(refuseOn(scene::kRound), "game to menu-score");

  poll(R"({"maintenance":true,"error":"down"})");
  EXPECT_EQ(scene(), scene::kRound);
}

TEST_F(NetTest, SeveralRefusedKeysSignOutOnce) {
  const std::string refusal = R"({"error":"Who?","access_denied":true})";
  send();
  send();
  // The poll's refusal signs out first. The two open requests refused afterwards and the explicit
  // logout must add neither a notification nor a second logout request.
  poll(refusal);
  reply("/x", refusal);
  services.account.logout();
  advance(250ms);
  reply("/x", refusal);

  EXPECT_THAT(notifications(), ElementsAre("!Who?"));
  EXPECT_EQ(http.sentTo("logout").size(), 1);
  EXPECT_EQ(scenes.nextScene, scene::kLoginSelect);
  EXPECT_EQ(services.session.homeScene(), scene::kLoginSelect);
  EXPECT_FALSE(services.db.GetCurrentUser());
  EXPECT_FALSE(isWaiting());
}

TEST_F(NetTest, TheNextUserGetsTheRunsUnlocksButNeitherTheUnlocksNorTheServersListOfTheLast) {
  services.achievements.StoreUnlock(achievement::kRelentless);
  services.achievements.Init();
  reply("statistics", R"({"achievements":["grp.BA.Welcome","grp.BA.Relentless"]})");
  services.achievements.StoreUnlock(achievement::kMaxed);
  services.achievements.UnlockSpecific(achievement::kTimeWhat);
  EXPECT_EQ(services.achievements.GetStoredUnlocks(0), "grp.BA.Maxed,grp.BA.Time.What,");
  services.account.logout();
  advance(250ms);

  signInAs("u2");
  services.achievements.StoreUnlock(achievement::kWelcome);
  // Maxed stays with the first user, while the unlocks of the run carry over. Welcome is stored
  // because the first user's server list, which had it, no longer counts.
  EXPECT_EQ(services.achievements.GetStoredUnlocks(0), "grp.BA.Relentless,grp.BA.Time.What,grp.BA.Welcome,");
}

TEST_F(NetTest, ALateReplyIsNotStoredForTheNextUserAndIsNotRetried) {
  services.stock.redeemFreeLives({});
  services.poll.pullData();
  send();
  // The user changes while three requests are open. Their late answers must store nothing, and the
  // failed one must not go out again, so the total stays at three.
  signInAs("u2");
  reply("free_lives", R"({"inventory":{"lives":5}})");
  reply("games_and", R"({"games":[{"id":"7"}],"inventory":{"lives":5}})");
  http.fail("/x");
  advance(3s);

  EXPECT_EQ(user().inventory.lives, 0);
  EXPECT_EQ(services.db.GetGamesPostbackList("u2"), "");
  EXPECT_EQ(http.sent.size(), 3);
  EXPECT_FALSE(isWaiting());
  // The abandoned poll must not keep the next user from polling.
  services.poll.pullData();
  EXPECT_TRUE(http.isOpen("games_and"));
}

}  // namespace
}  // namespace services
