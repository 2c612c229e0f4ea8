#include <gmock/gmock.h>

#include "journeys/rivals.h"

// What the player sees of the game network's achievements.
namespace journeys {
namespace {

using testing::IsEmpty;

// An unlock may come at any moment, ten minutes into a run among them, so wherever its banner goes must stay free on
// every screen: the bottom, for one, holds the currency bar, the ad and the end of a round's result.
TEST(Achievements, TheirBannersPlaceIsFreeOnEveryScreenOfEveryDevice) {
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Android}) {
    SCOPED_TRACE(static_cast<int>(kind));
    World world;
    Client& alice = world.newClient({.device = kind, .edition = core::Edition::Free});
    const auto expectFree = [&](std::string_view screen) {
      EXPECT_THAT(alice.readOrTappedIn(alice.device.gameNetwork.bannerArea.value()), IsEmpty()) << screen;
    };
    alice.advance(1s);
    expectFree("sign-in choice");
    submitName(alice, "REGISTER", "Alice");
    waitFor(alice, scene::kTutorial);
    expectFree("tutorial");
    alice.tapPicture("header/close_btn");
    waitFor(alice, scene::kGames);
    alice.advance(2s);
    expectFree("games list");
    const std::pair<const char*, const char*> dialogs[] = {{"header/new_game_btn", "modals/close_btn"},
                                                           {"header/settings_btn", "modals/close_btn"},
                                                           {"menu/credits_n_lives_btn", "modals/close_btn"},
                                                           {"menu/stats_btn_footer", "modals/close_btn"}};
    for (const auto& [opener, closer] : dialogs) {
      press(alice, opener);
      alice.advance(500ms);
      expectFree(opener);
      press(alice, closer);
    }

    Client& bob = registered(world, "Bobby");
    startMatch(alice, bob);
    openMatch(alice, "Bobby");
    expectFree("match screen");
    beginRound(alice);
    makeLine(alice);
    expectFree("round");
    waitForNotifications(alice);
    alice.tapPicture("game/quit_btn");
    answerAlert(alice, "Yup, Quit!");
    waitUntil(alice, [&] { return alice.seesPicture("header/close_btn"); });
    for (int look = 0; look < 4; ++look) {
      alice.advance(500ms);
      expectFree("round's result");
    }
  }
}

}  // namespace
}  // namespace journeys
