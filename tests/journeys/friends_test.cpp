#include <gmock/gmock.h>

#include "journeys/steps.h"
#include "modals/modal_stack.h"

namespace journeys {
namespace {

struct SocialFriends : testing::Test {
  World world;
  Client& alice = registeredSocially(world, "Alice Reed");

  void filter(const std::string& text) {
    alice.type("Filter by name", text);
    tapAndWait(alice, "Search");
  }
};

TEST_F(SocialFriends, TabsAndTheFilterNarrowTheListOrFallBackToEveryone) {
  chooseNewGame(alice, "Facebook Friends");
  filter("ÉLO");
  EXPECT_TRUE(alice.sees("Élodie Brook"));
  EXPECT_FALSE(alice.sees("Ada Pebble"));

  tapAndWait(alice, "Playing");
  EXPECT_TRUE(alice.sees("Nobody found."));
  EXPECT_TRUE(alice.sees("Ada Pebble"));
  waitForNotifications(alice);

  filter("a.a");
  EXPECT_TRUE(alice.sees("Nobody found."));
}

TEST_F(SocialFriends, OneWhoPlaysIsChallengedOnce) {
  Client& zoe = registeredSocially(world, "Zoe Fjord");
  alice.tap("Invitations");
  chooseNewGame(alice, "Facebook Friends");
  for (int drawing = 0; drawing < 2; ++drawing) {
    alice.tap("Playing");
    EXPECT_FALSE(alice.sees("Ada Pebble"));
    tapAndWait(alice, "Challenge");
    tapAndWait(alice, "Challenge");
  }
  EXPECT_EQ(alice.device.http.sentTo("invitations/create").size(), 1U);
  EXPECT_TRUE(zoe.sees("has invited you to a game!"));

  waitForNotifications(alice);
  alice.tapPicture("modals/close_btn");
  EXPECT_TRUE(alice.sees("You invited 0 hours ago"));
}

TEST_F(SocialFriends, OneWhoDoesNotPlayGetsALinkThatMakesTheMatch) {
  std::string request;
  alice.device.socialNetwork.dialog = [&, send = alice.device.socialNetwork.dialog](const std::string& action,
                                                                                    const base::Form& params) {
    platform::SocialDialogResult result = send(action, params);
    request = result.response.substr(result.response.find('=') + 1);
    return result;
  };
  chooseNewGame(alice, "Facebook Friends");
  filter("greta");
  tapAndWait(alice, "Invite to join");
  EXPECT_TRUE(alice.sees("Your invitation is on its way!"));
  tapAndWait(alice, "Invite to join");
  EXPECT_EQ(alice.device.socialNetwork.dialogsShown.size(), 1U);

  Client& greta = world.newClient();
  greta.app().onOpen("bramblix://open?target_url=bramblix%3A%2F%2Frequests%3Frequest_ids%3D" + request);
  greta.useSocialName("Greta Thistle");
  greta.tap("Sign in with Facebook");
  waitFor(greta, scene::kTutorial);
  waitForNotifications(greta);
  greta.tapPicture("header/close_btn");
  waitToSee(greta, "Not started yet.");
  EXPECT_TRUE(greta.seesText(alice.user().user_name));
}

TEST_F(SocialFriends, ACancelledLoginEndsTheIndicator) {
  alice.device.socialNetwork.loginAnswer.phase = platform::SocialLogin::Phase::Cancelled;
  chooseNewGame(alice, "Facebook Friends");
  EXPECT_FALSE(alice.device.native.indicatorShown);
  EXPECT_TRUE(alice.context().modals.isEmpty());
}

TEST(LocalFriends, AreAddedInAMatchThenChosenAndDeleted) {
  World world;
  Client& alice = registered(world, "alice");
  Client& bruno = registered(world, "bruno");
  startMatch(alice, bruno);
  openMatch(alice, "bruno");
  alice.tapPicture("badges/friend_*");
  waitForNotifications(alice);
  leaveMatch(alice);
  alice.tap("Finished");

  chooseNewGame(alice, "Friend");
  alice.tapPicture("menu/stats_big_btn");
  waitToSee(alice, "Statistics");
  alice.tapPicture("modals/close_btn");
  tapAndWait(alice, "bruno");
  EXPECT_TRUE(alice.context().modals.isEmpty());
  EXPECT_TRUE(bruno.sees("alice has invited you"));

  waitForNotifications(alice);
  chooseNewGame(alice, "Friend");
  EXPECT_FALSE(alice.sees("Add your friends from inside the games."));
  alice.tapPicture("menu/delete_small_btn");
  EXPECT_TRUE(alice.sees("Add your friends from inside the games."));
  waitToSee(alice, "was removed from your friends.");
}

}  // namespace
}  // namespace journeys
