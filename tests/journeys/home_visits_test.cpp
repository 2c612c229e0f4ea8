/*
 * Returns players to the games list over and over and checks what turns up there, depending on the
 * edition, the time that has passed and the number of visits. A visit is made by going through the
 * transit scene and back, and prompts are counted by repeating it until an alert appears. Arriving
 * after registration counts as a visit too, which the expected numbers take into account.
 */
#include <gmock/gmock.h>

#include "journeys/steps.h"
#include "services/notices.h"

// What the games list does on a visit besides listing: ads, reminders and prompts.
namespace journeys {
namespace {

using testing::HasSubstr;

// Waits for the transit scene first, because a wait for the games list alone could be met by the
// one being left. The last half second gives prompts time to appear.
void revisit(Client& player) {
  services::goThroughTransit(player.context().scenes, scene::kGames);
  waitFor(player, scene::kTransit);
  waitFor(player, scene::kGames);
  player.advance(500ms);
}

// How many visits it takes until an alert comes.
int visitsUntilAlert(Client& player, int most) {
  // The alert is looked for before each visit, so the result is 0 if one is already up. It equals
  // the limit if none came in time.
  int visits = 0;
  for (; visits < most && player.alertMessage().empty(); ++visits) revisit(player);
  return visits;
}

TEST(HomeVisits, TheBannerLiesUnderTheBarAndGivesWayToDialogs) {
  World world;
  Client& alice = registered(world, "alice", {.device = DeviceKind::Tablet, .edition = core::Edition::Free});
  // A reference, so the checks below follow the banner as it comes and goes.
  const std::optional<Rect>& banner = alice.device.ads.bannerShown;
  EXPECT_FLOAT_EQ(banner.value().y, 414);
  EXPECT_FLOAT_EQ(alice.findPictures("menu/credits_n_lives_bar").at(0)->stageBounds().bottom(), 414);

  chooseNewGame(alice, "Friend");
  // Two dialogs lie on top of each other here. Closing the upper one must not bring the banner
  // back while the lower one is still open.
  alice.tapPicture("modals/close_btn");
  world.advance(300ms);
  EXPECT_FALSE(banner);
  alice.tapPicture("modals/close_btn");
  world.advance(300ms);
  EXPECT_TRUE(banner);

  chooseSetting(alice, "How to Play");
  EXPECT_FALSE(banner);
}

TEST(HomeVisits, DueLivesAreOfferedUntilDismissedAndAgainAfterAResume) {
  World world;
  Client& alice = registered(world, "alice", kFree);
  EXPECT_FALSE(alice.seesPicture("free_lives.png"));
  world.skip(25h);
  revisit(alice);
  EXPECT_TRUE(alice.seesPicture("free_lives.png"));
  EXPECT_FALSE(alice.device.ads.bannerShown);

  // A tap beside the picture dismisses the offer. It then stays away on further visits until the
  // app has been suspended and resumed.
  alice.tapAt({160, 100});
  EXPECT_TRUE(alice.device.ads.bannerShown);
  revisit(alice);
  EXPECT_FALSE(alice.seesPicture("free_lives.png"));

  alice.suspend();
  alice.resume();
  revisit(alice);
  alice.tapPicture("free_lives.png");
  EXPECT_TRUE(alice.sees("FREE Stuff"));
}

TEST(HomeVisits, ThePaidEditionShowsNoAdAndPlaysSoloWithoutAsking) {
  World world;
  Client& alice = registered(world, "alice");
  startMatch(alice, registered(world, "bruno"));
  world.skip(25h);
  // Time for free lives and several returns from a match would both give a free player something
  // to see, so their absence here is down to the edition.
  for (int visit = 0; visit < 3; ++visit) {
    openMatch(alice, "bruno");
    leaveMatch(alice);
  }
  EXPECT_EQ(alice.device.ads.sessions, 0);
  EXPECT_FALSE(alice.seesPicture("free_lives.png"));

  chooseNewGame(alice, "Solo Round");
  EXPECT_EQ(alice.scene(), scene::kRound);
  EXPECT_THAT(alice.device.http.sentTo("solo_round"), testing::IsEmpty());
}

TEST(HomeVisits, TheTwelfthSoloRoundIsTheFirstToCostBrambits) {
  World world;
  Client& alice = registered(world, "alice", kFree);
  // Marks the promotion as done. Its alert would otherwise come at the eleventh visit and
  // interrupt the loop of rounds.
  alice.ui().settings.hasPromotedVellumix = 1;
  const int brambits = alice.user().inventory.brambits;
  const auto leaveRound = [&] {
    waitFor(alice, scene::kRound);
    revisit(alice);
  };
  for (int round = 1; round <= 11; ++round) {
    chooseNewGame(alice, "Solo Round");
    leaveRound();
  }
  EXPECT_EQ(alice.user().inventory.brambits, brambits);

  chooseNewGame(alice, "Solo Round");
  EXPECT_THAT(answerAlert(alice, "No"), HasSubstr("costs 10 Brambits"));
  // Declining leaves the dialog open, so the button can be tapped again without opening it anew.
  alice.tap("Solo Round");
  answerAlert(alice, "YES!");
  leaveRound();
  // The thirteenth round is paid for without a further question. Two paid rounds at 10 each make
  // the 20 that are missing at the end.
  chooseNewGame(alice, "Solo Round");
  leaveRound();
  EXPECT_TRUE(alice.seesText(std::to_string(brambits - 20)));
}

TEST(HomeVisits, TheBackKeyWaitsForTheSoloRoundThatIsBeingAskedFor) {
  World world;
  Client& alice = registered(world, "alice", {.device = DeviceKind::Android, .edition = core::Edition::Free});
  // Holds the reply back for a second, so that the back key falls into the wait. It must neither
  // leave the app nor cancel the round.
  disturb(world, "solo_round", {.delay = 1s});
  alice.tapPicture("header/new_game_btn");
  alice.advance(300ms);
  alice.tap("Solo Round");
  alice.pressBack();
  waitFor(alice, scene::kRound);
  EXPECT_FALSE(alice.device.system.exitRequested);
}

TEST(HomeVisits, ThePromotionComesAtTheEleventhAndTheRatePromptAtTheFiftieth) {
  World world;
  Client& alice = registered(world, "alice");
  // Longer frames mean fewer steps for the many visits below.
  alice.frameTime = 100ms;
  // With the visit made by registering, ten more make the eleventh. After "Later" the promotion
  // returns at the twenty-second (11 + 11). "YES!" ends it, so the next alert is the rating prompt
  // at the fiftieth (22 + 28).
  EXPECT_EQ(visitsUntilAlert(alice, 20), 10);
  EXPECT_THAT(answerAlert(alice, "Later"), HasSubstr("Vellumix"));
  EXPECT_EQ(visitsUntilAlert(alice, 20), 11);
  answerAlert(alice, "YES!");
  EXPECT_EQ(alice.device.system.storePopups.size(), 1U);

  EXPECT_EQ(visitsUntilAlert(alice, 50), 28);
  EXPECT_THAT(answerAlert(alice, "Sure!"), HasSubstr("rating"));
  EXPECT_EQ(alice.device.system.ratePopups.size(), 1U);
}

}  // namespace
}  // namespace journeys
