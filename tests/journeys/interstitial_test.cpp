/*
 * Measures how long the interstitial scene holds a free player before it leads on to the games
 * list, with and without a loaded ad, and checks its link to the store.
 */
#include <gmock/gmock.h>

#include "journeys/steps.h"
#include "services/services.h"

namespace journeys {
namespace {

void enterInterstitial(Client& player) {
  player.context().scenes.gotoScene(scene::kInterstitial);
  waitFor(player, scene::kInterstitial);
}

// Checks the wait from both sides: 40 ms before its end the scene must still be there, and at its
// end it must be gone. For six seconds that is 5960 ms and then 40. No fullscreen ad may have been
// shown earlier in the test, since the count is expected to be zero.
void expectToLeaveAfter(Client& player, Duration time) {
  player.advance(time - 40ms);
  EXPECT_EQ(player.scene(), scene::kInterstitial);
  EXPECT_EQ(player.device.ads.fullscreensShown, 0);
  player.advance(40ms);
  EXPECT_EQ(player.scene(), scene::kGames);
  waitFor(player, scene::kGames);
}

// The back key cuts neither wait short.
TEST(Interstitial, StaysSixSecondsWithoutAnAdAndOneWithIt) {
  World world;
  Client& alice = registered(world, "Alice", {.device = DeviceKind::Android, .edition = core::Edition::Free});
  enterInterstitial(alice);
  EXPECT_FALSE(alice.pressBack());
  expectToLeaveAfter(alice, 6s);

  // Called for its effect, not for its answer: it gets an ad loading, and the short wait applies
  // only once that is loaded.
  alice.services().ads.shouldShowAd();
  waitUntil(alice, [&] { return alice.services().ads.adLoaded; });
  enterInterstitial(alice);
  EXPECT_FALSE(alice.pressBack());
  expectToLeaveAfter(alice, 1s);
  EXPECT_EQ(alice.device.ads.fullscreensShown, 1);
}

TEST(Interstitial, LeadsToThePaidEditionInTheDevicesStore) {
  World world;
  Client& alice = registered(world, "Alice", kFree);
  enterInterstitial(alice);
  alice.tapPicture("ad/apple_app_store.png");
  EXPECT_THAT(alice.device.system.openedUrls, testing::ElementsAre(testing::HasSubstr(alice.ui().config.paid_app_id)));
}

}  // namespace
}  // namespace journeys
