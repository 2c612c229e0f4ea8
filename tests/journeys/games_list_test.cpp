/*
 * Plays two registered clients, alice and bruno, against one simulated world and checks what the
 * games list shows while matches start, move, end and are deleted. The fixture starts a match
 * between the two before each of its tests, and its helpers change that match straight through the
 * services, then move the world's clock on so that the other client can catch up. The tests then
 * look only at what a player would see, at the requests that were sent and at the scene reached.
 * The last test does without the fixture, because it needs a player of the free edition.
 */
#include <gmock/gmock.h>

#include "journeys/steps.h"
#include "services/services.h"
#include "ui/notifications.h"

namespace journeys {
namespace {

// The world must stay declared before the two clients, because their initializers register them in
// it and members are initialized in the order of declaration.
struct GamesList : testing::Test {
  World world;
  Client& alice = registered(world, "alice");
  Client& bruno = registered(world, "bruno");

  GamesList() { startMatch(alice, bruno); }

  // Reads the match from the player's own database. The first table is preferred and the second is
  // the fallback, where at(0) throws if that is empty too, so a test without a match fails here
  // instead of reading past the end.
  static core::GameRecord matchOf(Client& player) {
    const services::TabledGames games = player.services().db.GetTabledGames(player.user().id);
    return games[0].empty() ? games[1].at(0) : games[0].front();
  }

  // These journeys are about the list, so what happens inside a match is asked of the services.
  void startRound(Client& player) {
    player.services().matches.startRound(matchOf(player), {});
    world.advance(300ms);
  }

  // Posts the result without a round being played, so any score can be set at will.
  void finishRound(Client& player, int result) {
    player.services().matches.postTurn(matchOf(player), {.result = result}, {}, {});
    world.advance(300ms);
  }

  // Waits until alice's notifications have passed, so that they are not in the way of what a test
  // does next.
  void brunoResigns() {
    bruno.services().matches.resign(matchOf(bruno), {});
    world.advance(300ms);
    waitForNotifications(alice);
  }

  // Quits and launches the same client again, so whatever the list shows afterwards must come from
  // storage or from the server, not from memory.
  void relaunch(Client& player) {
    player.quit();
    player.launch();
    waitFor(player, scene::kGames);
    world.advance(300ms);
  }
};

// Alice never polls or taps here. Her row has to change by itself both before and after the
// outage, so her connection for news must have been set up again.
TEST_F(GamesList, TheOpponentsMoveShowsByItselfAlsoAfterAServerRestart) {
  startRound(bruno);
  EXPECT_TRUE(alice.sees("Your opponent is playing now."));
  EXPECT_TRUE(alice.seesPicture("score/waiting/*"));

  world.stopServer();
  world.advance(40s);
  world.startServer();
  finishRound(bruno, 900);
  waitToSee(alice, "Round 1 started.");
  // Bruno's 900 points stay hidden from alice while she has not played the round herself.
  EXPECT_TRUE(alice.seesText("0 : 0"));
}

TEST_F(GamesList, OpensFromTheCacheWhileTheServerIsDown) {
  world.stopServer();
  relaunch(alice);
  // Being offline at launch must not raise an alert, since the list can be shown from what is
  // stored.
  EXPECT_EQ(alice.alertMessage(), "");
  openMatch(alice, "bruno");
  EXPECT_TRUE(alice.sees("bruno"));
}

TEST_F(GamesList, ChatLightsTheRowAndItsTab) {
  // Moves alice to another tab first. The match is not listed there, so only the badge on its tab
  // can point to the message.
  alice.tap("Finished");
  bruno.services().chat.send(matchOf(bruno).id, "Ahoy", {});
  waitToSee(alice, "bruno sent you a message");
  EXPECT_TRUE(alice.seesPicture("badges/01"));
  alice.tap("Your turn");
  // Opening the tab uses up the tab's badge, but the row keeps its own because the match has not
  // been opened yet. The relaunch below shows that this mark is stored.
  EXPECT_FALSE(alice.seesPicture("badges/01"));
  EXPECT_TRUE(alice.seesPicture("badges/02"));

  relaunch(alice);
  EXPECT_TRUE(alice.seesPicture("badges/02"));
}

TEST_F(GamesList, AFinishedMatchOffersOneRematchAndCanBeDeleted) {
  brunoResigns();
  EXPECT_TRUE(alice.seesPicture("badges/01"));
  alice.tap("Finished");
  EXPECT_TRUE(alice.sees("Opponent resigned and lost"));
  EXPECT_TRUE(alice.seesPicture("badges/won"));

  // The first rematch request is lost before it reaches the server. The button has to survive the
  // failure and the following poll, or the second attempt could not be made.
  disturb(world, "invitations/create", {.loss = Fate::Loss::Request});
  alice.tapPicture("menu/reinvite_btn");
  waitToSee(alice, "Unable to create invite.");
  disturb(world, "invitations/create", {});
  alice.services().poll.pullData();
  world.advance(300ms);

  alice.tapPicture("menu/reinvite_btn");
  waitToSee(bruno, "alice has invited you");
  // Tapping the disabled button must send nothing, which the count in the next check proves.
  alice.tapPicture("menu/reinvite_btn_disabled");
  EXPECT_EQ(alice.device.http.sentTo("invitations/create").size(), 3U) << "the match's, the lost one, and one more";

  alice.tapPicture("menu/delete_small_btn");
  // The row goes at once, before the clock moves. After the relaunch it must still be gone, so
  // neither the cache nor the server's reply may bring it back.
  EXPECT_FALSE(alice.seesText("bruno"));
  world.advance(300ms);
  relaunch(alice);
  alice.tap("Finished");
  EXPECT_FALSE(alice.seesText("bruno"));
}

TEST_F(GamesList, APollKeepsTheScrollPositionAndTheRowUnderTheFinger) {
  // Both players ask for a random opponent in each pass, which pairs them and fills the list with
  // enough rows to scroll.
  for (int match = 0; match < 8; ++match) {
    for (Client* player : {&alice, &bruno}) {
      player->services().invitations.ChallengeRandom({});
      world.advance(200ms);
    }
  }
  // Searches anew on each call, because an update of the list may replace its nodes.
  const auto firstRow = [&] { return alice.findTexts("bruno").at(1)->stageBounds().center(); };
  const Point unscrolled = firstRow();
  alice.app().onWheel(unscrolled, 20);
  world.advance(1s);
  const Point scrolled = firstRow();
  // Without a real scroll the comparison after the update would hold trivially, so the test stops
  // here.
  ASSERT_NE(scrolled, unscrolled);

  startRound(bruno);
  EXPECT_EQ(firstRow(), scrolled);

  // The poll's reply arrives between press and release. If the update dropped the pressed row, the
  // release would open no match.
  alice.press(scrolled);
  alice.services().poll.pullData();
  world.advance(300ms);
  alice.release();
  waitFor(alice, scene::kMatch);
}

TEST_F(GamesList, ARefusedKeySignsOutOnce) {
  // Spoils the stored key, so that requests made on resuming are refused. However many of them
  // fail, there may be one notification and one logout.
  alice.services().session.edit([](core::UserRecord& user) { user.key = "stale"; });
  alice.suspend();
  alice.resume();
  waitToSee(alice, "You have been signed out.");
  waitFor(alice, scene::kLoginSelect);
  EXPECT_EQ(alice.ui().notifications.queue().size(), 1U);
  EXPECT_EQ(alice.device.http.sentTo("users/logout").size(), 1U);
}

TEST_F(GamesList, StatisticsShowTheLevelTheBoardsAndTheAchievements) {
  startRound(alice);
  finishRound(alice, 50000);
  alice.tapPicture("menu/stats_btn_footer");
  waitToSee(alice, "Statistics");
  for (const char* words : {"now 5000", "\"Novice Bramblixer\"", "4000 next", "1.  5000"}) {
    EXPECT_THAT(alice.texts(), testing::Contains(testing::HasSubstr(words)));
  }
  // Takes the last icon found at the time of the call, so after the scroll this may be a different
  // one: full opacity before, 0.4 after.
  const auto lastIcon = [&] { return alice.findPictures("achievements/*").back()->opacity(); };
  EXPECT_EQ(lastIcon(), 1);
  alice.app().onWheel({160, 450}, 2000);
  world.advance(1s);
  EXPECT_FLOAT_EQ(lastIcon(), 0.4F);
  alice.tapPicture("menu/info_btn");
  EXPECT_THAT(answerAlert(alice, "Yeah!"), testing::HasSubstr("5000 FREE Brambits"));
}

TEST(Statistics, TheFreeEditionSeesOnlyItsOwn) {
  World world;
  Client& alice = registered(world, "alice", kFree);
  invite(registered(world, "bruno"), "alice");
  alice.tap("Invitations");
  // On an invitation's row the button leads a free player to the store instead of the opponent's
  // statistics, so no request may go out and no indicator may be left spinning. The footer's
  // button still opens the player's own.
  alice.tapPicture("menu/stats_btn");
  answerAlert(alice, "Open App Store");
  EXPECT_THAT(alice.device.system.openedUrls, testing::ElementsAre(testing::EndsWith(alice.ui().config.paid_app_id)));
  EXPECT_THAT(alice.device.http.sentTo("statistics/"), testing::IsEmpty());
  EXPECT_FALSE(alice.device.native.indicatorShown);

  alice.tapPicture("menu/stats_btn_footer");
  waitToSee(alice, "1000 next");
}

}  // namespace
}  // namespace journeys
