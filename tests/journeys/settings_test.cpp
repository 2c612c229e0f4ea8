/*
 * Works the settings dialogs as a player would and checks that each change takes effect, is saved
 * and outlives a relaunch where that matters. What was saved is read from a copy of the client's
 * data file, not from the running client. Several tests cancel a confirmation first, to show that
 * nothing changes until it is accepted.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/form.h"
#include "core/translations.h"
#include "engine/particles.h"
#include "journeys/steps.h"
#include "services/services.h"

namespace journeys {
namespace {

using support::FakeControl;
using testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::SizeIs;

// The values index the sliders in the order in which findPictures returns them.
enum Slider { kMusic, kButtons, kEffects };

// The knob's centre travels from half a knob inside the left end to half a knob inside the right
// end. With a track at x 100, 200 wide, and a knob of 20, share 0.5 gives 100 + 10 + 90 = 200 and
// share 1 gives 290.
Point onSlider(Client& player, Slider slider, float share) {
  const Rect track = player.findPictures("modals/slider_track").at(slider)->stageBounds();
  const float knob = player.findPictures("modals/slider_knob").at(slider)->width();
  return {track.x + knob / 2 + (track.width - knob) * share, track.center().y};
}

// What the next launch would read.
core::SettingValues savedSettings(const Client& player) {
  const base::TemporaryFolder copy;
  std::filesystem::copy(player.device.system.directories().documents / "data.json", copy.path());
  return core::Settings(copy.path());
}

std::size_t bubblesInTheWater(Client& player) {
  const auto& water = player.findPictures("bg.jpg").at(0)->parent()->children();
  // Serves both as the test and as the cast: a node of another type gives null, which find_if
  // takes as no match. The background needs an Emitter among its siblings.
  const auto asEmitter = [](const auto& node) { return dynamic_cast<const engine::Emitter*>(node.get()); };
  return asEmitter(*std::ranges::find_if(water, asEmitter))->particleCount();
}

TEST(Volumes, AreSavedAndHeardOnceAfterADrag) {
  World world;
  Client& alice = registered(world, "Alice");
  const support::FakeMixer& mixer = alice.device.mixer;
  chooseSetting(alice, "Audio & Game Setup");
  EXPECT_TRUE(mixer.isPlaying("Music1"));

  alice.press(onSlider(alice, kEffects, 1));
  for (const float share : {0.9F, 0.7F, 0.5F, 0.3F}) {
    alice.moveTo(onSlider(alice, kEffects, share));
    world.advance(200ms);
  }
  alice.release();
  // The save follows the release with a short delay: the old 1 is still on file at once, and 0.3
  // is there 60 ms later. The exact comparison needs a rounded value, as 0.3F widened to double is
  // not 0.3.
  EXPECT_EQ(savedSettings(alice).sfxVolume, 1);
  world.advance(60ms);
  EXPECT_EQ(savedSettings(alice).sfxVolume, 0.3);
  EXPECT_EQ(mixer.timesPlayed("TileExplosion"), 1);

  alice.tapAt(onSlider(alice, kMusic, 0.75F));
  world.advance(300ms);
  EXPECT_FLOAT_EQ(mixer.channels[1].volume, 0.75F);

  alice.tap("Default Settings");
  EXPECT_FLOAT_EQ(mixer.channels[1].volume, 0.2F);
  EXPECT_EQ(savedSettings(alice).sfxVolume, 1);
  // The count runs from the start of the test, so two means one more sound after the reset.
  waitUntil(alice, [&] { return mixer.timesPlayed("TileExplosion") == 2; });

  alice.tapAt(onSlider(alice, kButtons, 0));
  alice.tapPicture("modals/close_btn");
  EXPECT_EQ(savedSettings(alice).btnVolume, 0) << "closing writes a pending save";
  waitUntil(alice, [&] { return !mixer.isPlaying("Music1"); });
}

TEST(GameSetup, PutsColourMarksOnTheTilesAndStillsTheWater) {
  World world;
  Client& alice = registered(world, "Alice");
  chooseSetting(alice, "Audio & Game Setup");
  alice.tap("Reduced Effects");
  answerAlert(alice, "Cancel");
  EXPECT_FALSE(alice.seesPicture("modals/check_2"));
  EXPECT_EQ(savedSettings(alice).lowfx, 0);

  alice.tap("Colour Blind Mode");
  alice.tap("Reduced Effects");
  answerAlert(alice, "Enable");
  EXPECT_THAT(alice.findPictures("modals/check_2"), SizeIs(2));

  alice.quit();
  alice.launch();
  waitFor(alice, scene::kGames);
  world.advance(5s);
  // Reduced Effects is on by now, yet the list of games keeps its bubbles; only the round below
  // must be still.
  EXPECT_GT(bubblesInTheWater(alice), 0U);
  chooseNewGame(alice, "Solo Round");
  waitFor(alice, scene::kRound);
  world.advance(5s);
  EXPECT_TRUE(alice.seesPicture("game/symbols/colorblind/*"));
  EXPECT_EQ(bubblesInTheWater(alice), 0U);
}

TEST(DeviceSettings, SendThePushModeWhenItChanges) {
  World world;
  Client& alice = registered(world, "Alice", {.device = DeviceKind::Android});
  chooseSetting(alice, "Device Settings");

  // radio_btn_2 is the picture of the chosen button, as the last check of this test shows. Tapping
  // it changes nothing and must send nothing, hence the single request below.
  alice.tapPicture("modals/radio_btn_2");
  alice.tap("Off");
  waitToSee(alice, "Push Notification settings saved successfully!");
  const auto sent = alice.device.http.sentTo("set_push_mode");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(base::Form::parse(sent[0].body).get("mode"), "0");

  world.setMaintenance(true);
  alice.tap("Banner");
  waitToSee(alice, "Unable to save Push Notification settings.");
  // A failed save does not undo the choice: it stays on file and its button stays lit.
  EXPECT_EQ(savedSettings(alice).pushmode, 2);
  EXPECT_THAT(alice.findPictures("modals/radio_btn_2"), ElementsAre(alice.findPictures("modals/radio_btn_*").at(2)));
}

TEST(DeviceSettings, ShowTheStatusBarFromTheNextLaunch) {
  World world;
  Client& alice = registered(world, "Alice", {.device = DeviceKind::Android});
  EXPECT_EQ(alice.device.system.statusBar, platform::StatusBar::Hidden);
  chooseSetting(alice, "Device Settings");

  alice.tap("Show Status Bar");
  answerAlert(alice, "Cancel");
  EXPECT_FALSE(alice.seesPicture("modals/check_2"));
  EXPECT_FALSE(alice.device.system.exitRequested);

  alice.tap("Show Status Bar");
  answerAlert(alice, "Show Status Bar");
  EXPECT_TRUE(alice.device.system.exitRequested);
  alice.quit();
  alice.launch();
  EXPECT_EQ(alice.device.system.statusBar, platform::StatusBar::Dark);
}

TEST(Help, GivesTheFactsAndTakesThemAlongWhenItsSceneGoes) {
  World world;
  Client& alice = registered(world, "Alice", kFree);
  const auto boxes = [&] { return alice.device.native.shown(FakeControl::Kind::TextBox); };
  chooseSetting(alice, "Help & Support");
  ASSERT_THAT(boxes(), SizeIs(1));
  EXPECT_THAT(boxes()[0]->content,
              EndsWith("\nBramblix version: 2.0.0 FREE\nUsername: Alice\nUser id: " + alice.user().id));
  alice.tap("GO TO SUPPORT");
  EXPECT_THAT(alice.device.system.openedUrls, ElementsAre(EndsWith("/discussions/problems")));

  world.setMaintenance(true);
  // Polling by hand lets the client learn of the maintenance now.
  alice.services().poll.pullData();
  waitFor(alice, scene::kMaintenance);
  EXPECT_THAT(boxes(), IsEmpty());
}

TEST(Reset, FillsTheCacheAgainAlthoughAnOlderPollWasInFlight) {
  World world;
  Client& alice = registered(world, "Alice");
  startMatch(alice, registered(world, "Bob"));
  // A copy, not a reference, because the reset replaces the data it is compared with.
  const core::UserRecord before = alice.user();
  chooseSetting(alice, "Help & Support");
  alice.tap("RESET NOW");
  answerAlert(alice, "Cancel");

  // Holds the reply to the older poll back for two seconds, so that it is still under way when the
  // reset empties the cache.
  disturb(world, "games_and_invitations", {.delay = 2s});
  alice.services().poll.pullData();
  alice.tap("RESET NOW");
  answerAlert(alice, "Restore");
  EXPECT_THAT(alice.services().db.GetTabledGames(before.id)[0], IsEmpty());

  waitToSee(alice, core::t("notification.restore_complete"));
  EXPECT_TRUE(alice.sees("Bob"));
  EXPECT_FALSE(alice.device.native.indicatorShown);
  alice.quit();
  alice.launch();
  EXPECT_EQ(alice.user().key, before.key);
}

}  // namespace
}  // namespace journeys
