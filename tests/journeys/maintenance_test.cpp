/*
 * Puts the simulated server into maintenance and checks how clients get into the waiting scene,
 * keep asking and find their way out. Progress is measured by counting requests to the server's
 * bare address, which the scene sends on entering, at intervals and from its button.
 */
#include <gmock/gmock.h>

#include "journeys/rivals.h"
#include "services/services.h"

namespace journeys {
namespace {

// Compares the whole URL, so requests to paths below the server's address are not counted.
std::ptrdiff_t checksSent(const Client& player) {
  return std::ranges::count(player.device.http.sent, player.ui().config.server, &platform::HttpRequest::url);
}

Client& playerInMaintenance(World& world) {
  Client& alice = registered(world, "Alice");
  world.setMaintenance(true);
  // Resuming makes the client talk to the server, which is how it learns of the maintenance.
  alice.suspend();
  alice.resume();
  waitFor(alice, scene::kMaintenance);
  return alice;
}

TEST(Maintenance, AsksEveryHalfMinuteUntilTheServerIsBack) {
  World world;
  Client& alice = playerInMaintenance(world);
  EXPECT_TRUE(alice.sees("We're sorry!"));

  world.advance(10s);
  tapAndWait(alice, "Reconnect");
  // The check on entering and the button's make two. Had the first wait gone on, a third would
  // have come 20 seconds after the tap.
  world.advance(29s);
  EXPECT_EQ(checksSent(alice), 2) << "the button starts the wait afresh";

  world.stopServer();
  world.advance(1s);
  EXPECT_EQ(checksSent(alice), 3);
  EXPECT_TRUE(alice.isOn(scene::kMaintenance));

  world.startServer();
  world.setMaintenance(false);
  world.advance(30s);
  EXPECT_TRUE(alice.isOn(scene::kGames));
  // More than another interval passes, to show that asking stops once the scene is left.
  world.advance(31s);
  EXPECT_EQ(checksSent(alice), 4);
}

TEST(Maintenance, IsEnteredOnceAndAsksBeforeLeavingTheApp) {
  World world;
  Client& alice = playerInMaintenance(world);
  alice.services().poll.pullData();
  // The poll is told of the maintenance as well. Entering the scene a second time would send a
  // second check.
  world.advance(2s);
  EXPECT_EQ(checksSent(alice), 1);

  alice.tapPicture("header/close_btn");
  answerAlert(alice, "Cancel");
  EXPECT_FALSE(alice.device.system.exitRequested);
  alice.tapPicture("header/close_btn");
  answerAlert(alice, "OK");
  EXPECT_TRUE(alice.device.system.exitRequested);
}

TEST(Maintenance, LeavesARunningRoundAloneAndSoDoesAnErrorAlert) {
  auto [world, alice, bob] = Rivals();
  beginRound(alice);
  makeLine(alice);

  alice.services().chat.send("no-such-match", "Hello", {});
  answerAlert(alice);
  world.setMaintenance(true);
  alice.services().poll.pullData();
  alice.services().chat.send(matchOf(alice).id, "Hello", {});
  alice.advance(2s);
  ASSERT_TRUE(alice.isOn(scene::kRound));

  // Ends the maintenance before the round is quit, so that its result can be posted. The line made
  // earlier must still count.
  world.setMaintenance(false);
  quitRound(alice);
  EXPECT_GT(matchOf(alice).my_rounds.at(0).result, 0);
}

TEST(Maintenance, EndsInTheSignInChoiceWithNobodySignedIn) {
  World world;
  Client& player = world.newClient();
  player.context().scenes.gotoScene(scene::kMaintenance);
  waitFor(player, scene::kLoginSelect);
}

}  // namespace
}  // namespace journeys
