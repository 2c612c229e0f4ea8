/*
 * Follows invitations from the search for a player to the match they lead to, including rejecting,
 * revoking, failing and meeting at random. Two clients share one world, so each step by one is
 * checked on the screen of the other as well. Counting the requests sent shows where a tap must
 * not reach the server. Failures are made either by disturbing the world's network or by cutting
 * one client off and replying by hand.
 */
#include <gmock/gmock.h>

#include "journeys/steps.h"
#include "modals/modal_stack.h"

namespace journeys {
namespace {

struct Invitations : testing::Test {
  World world;
  Client& alice = registered(world, "alice");
  Client& bruno = registered(world, "bruno");

  // Leaves both players on the invitations tab with their notifications gone, so that tests can
  // tap the rows straight away.
  void aliceInvitesBruno() {
    invite(alice, "bruno");
    for (Client* player : {&alice, &bruno}) {
      waitForNotifications(*player);
      player->tap("Invitations");
    }
  }

  // The field is found by the text it shows at the moment: the hint while it is empty, afterwards
  // the previous query.
  void search(const std::string& showing, const std::string& query) {
    alice.type(showing, query);
    tapAndWait(alice, "Search");
  }
};

TEST_F(Invitations, ASearchAsksOnlyForANewText) {
  chooseNewGame(alice, "Search for Players");
  // Searching with an empty field sends nothing, and neither does repeating the same text below,
  // so of three taps only one becomes a request.
  tapAndWait(alice, "Search");
  search("User name or email", "bruno");
  tapAndWait(alice, "Search");
  EXPECT_EQ(alice.device.http.sentTo("/search").size(), 1U);
  EXPECT_TRUE(alice.sees("bruno"));

  search("bruno", "nobody");
  EXPECT_TRUE(alice.sees("Your search yielded no results"));
  EXPECT_FALSE(alice.sees("bruno"));

  search("nobody", "bruno");
  EXPECT_FALSE(alice.sees("Your search yielded no results"));
  tapAndWait(alice, "bruno");
  EXPECT_TRUE(alice.sees("You invited bruno."));
  // Inviting from the results also closes the dialogs that led there.
  EXPECT_TRUE(alice.context().modals.isEmpty());
  EXPECT_EQ(alice.device.http.sentTo("invitations/create").size(), 1U);
}

TEST_F(Invitations, OneThatIsAcceptedBecomesAMatchForBoth) {
  invite(alice, "bruno");
  EXPECT_TRUE(bruno.sees("alice has invited you to a game!"));
  EXPECT_TRUE(bruno.seesPicture("badges/01"));
  bruno.tap("Invitations");
  EXPECT_FALSE(bruno.seesPicture("badges/01"));
  EXPECT_TRUE(bruno.sees("Invited you 0 hours ago"));

  alice.tap("Invitations");
  // Alice taps the invitation she sent herself, which must not accept it.
  tapAndWait(alice, "bruno");
  const Rect button = bruno.findPictures("menu/stats_btn").front()->stageBounds();
  // Four units left of the statistics button is a near miss. It must not count as a tap on the
  // row, which would accept the invitation.
  bruno.tapAt(button.at(kLeft) - Point{4, 0});
  world.advance(300ms);
  EXPECT_THAT(alice.device.http.sentTo("invitations/accept"), testing::IsEmpty());
  EXPECT_THAT(bruno.device.http.sentTo("invitations/accept"), testing::IsEmpty());

  tapAndWait(bruno, "alice");
  for (Client* player : {&alice, &bruno}) {
    EXPECT_TRUE(player->seesPicture("wumpet_tips.png"));
    EXPECT_TRUE(player->seesPicture("badges/01"));
    player->tap("Your turn");
    EXPECT_TRUE(player->sees("Not started yet."));
  }
}

TEST_F(Invitations, EitherPlayerCanEndOne) {
  // The receiver rejects and the sender revokes with the same button. The second pass can invite
  // again only because the first one left nothing behind.
  for (const auto& [player, path] : {std::pair{&bruno, "invitations/reject"}, {&alice, "invitations/revoke"}}) {
    aliceInvitesBruno();
    player->tapPicture("menu/decline_btn");
    world.advance(300ms);
    EXPECT_EQ(player->device.http.sentTo(path).size(), 1U);
    EXPECT_EQ(player->device.mixer.timesPlayed("Trash"), 1);
    EXPECT_FALSE(alice.seesText("bruno"));
    EXPECT_FALSE(bruno.seesText("alice"));
    // Clears alice's notifications before the next pass starts with a new invitation.
    waitForNotifications(alice);
  }
}

TEST_F(Invitations, AFailureIsShownAndRemovesNothing) {
  aliceInvitesBruno();
  disturb(world, "invitations/", {.loss = Fate::Loss::Request});
  alice.tapPicture("menu/decline_btn");
  waitToSee(alice, "That could not be done.");
  EXPECT_TRUE(alice.seesText("bruno"));
  EXPECT_FALSE(alice.device.native.indicatorShown);

  // From here on nobody answers bruno's requests but the test, so it can choose the error's
  // wording and check that the player sees it.
  bruno.device.http.peer = nullptr;
  for (const std::string path : {"invitations/accept", "invitations/reject"}) {
    path.ends_with("accept") ? bruno.tap("alice") : bruno.tapPicture("menu/decline_btn");
    bruno.device.http.reply(path, R"({"error": "Not today."})");
    waitToSee(bruno, "Not today.");
    EXPECT_TRUE(bruno.seesPicture("notifications/notification_error"));
    waitForNotifications(bruno);
    // The row has to outlast each error. The second pass depends on it, because it taps the same
    // invitation.
    EXPECT_TRUE(bruno.seesText("alice")) << path;
  }
}

TEST_F(Invitations, InvitingBackIsRefused) {
  invite(alice, "bruno");
  waitForNotifications(bruno);
  invite(bruno, "alice");
  EXPECT_TRUE(bruno.sees("alice has already invited you."));
}

TEST_F(Invitations, AReplyDoesNotDrawOverAnotherTab) {
  aliceInvitesBruno();
  // The delay lets bruno change tabs before the reply arrives. The reply must then leave the newly
  // chosen tab's content in place.
  disturb(world, "invitations/accept", {.delay = 1s});
  bruno.tap("alice");
  bruno.tap("Your turn");
  waitToSee(bruno, "Not started yet.");
}

TEST_F(Invitations, TwoWhoAskForARandomOpponentMeet) {
  alice.tap("Invitations");
  // Notes the number of polls, so that the check below can tell that the new invitation is shown
  // without asking for the whole list again.
  const auto polls = alice.device.http.sentTo("games_and_invitations").size();
  chooseNewGame(alice, "Random Opponent");
  EXPECT_TRUE(alice.sees("You invited 0 hours ago"));
  EXPECT_EQ(alice.device.http.sentTo("games_and_invitations").size(), polls);
  alice.tapPicture("menu/info_btn");
  EXPECT_THAT(answerAlert(alice), testing::HasSubstr("Be patient"));

  chooseNewGame(bruno, "Random Opponent");
  EXPECT_TRUE(bruno.seesText("alice"));
  // Bruno's request is paired with alice's waiting one, so her open invitation turns into a match
  // under another tab.
  EXPECT_FALSE(alice.seesText("Random Opponent"));
  alice.tap("Your turn");
  EXPECT_TRUE(alice.seesText("bruno"));
}

TEST(PublicInvitation, GoesThroughThePopupOrTheWebPage) {
  World world;
  Client& alice = registered(world, "alice");
  chooseNewGame(alice, "Post invite on Twitter");
  EXPECT_THAT(alice.device.native.shared.at(0).message, testing::HasSubstr("My name there is alice."));
  waitToSee(alice, "Twitter message posted!");

  // An Android client gets a web page where the first client got the native popup.
  Client& bruno = registered(world, "bruno", {.device = DeviceKind::Android});
  chooseNewGame(bruno, "Post invite on Twitter");
  // The dot before "text" stands in for the question mark, which has a meaning of its own in a
  // regular expression.
  EXPECT_THAT(bruno.device.native.shown(support::FakeControl::Kind::WebView).at(0)->content,
              testing::ContainsRegex("intent/tweet.text=Can.*bruno.*bramblix"));
}

}  // namespace
}  // namespace journeys
