/*
 * Plays the profile and password dialogs on fake devices and checks the outcome in the object
 * store, on the players' screens, in the alerts and in the user record. A chosen or removed
 * picture stays with the dialog until Update is tapped, and only then is the store written. Each
 * test makes its own World, so accounts and stored pictures do not carry over from one to the
 * next.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/translations.h"
#include "journeys/steps.h"
#include "services/services.h"

namespace journeys {
namespace {

using core::t;
using support::fakeJpeg;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

Client& inProfile(Client& player) {
  chooseSetting(player, "Your Profile");
  return player;
}

void closeDialogs(Client& player) {
  while (player.seesPicture("modals/close_btn")) player.tapPicture("modals/close_btn");
}

std::filesystem::path photoOf(const Client& player) {
  return player.device.system.directories().documents / "photo.png";
}

void choosePicture(Client& player, std::string_view content) {
  // The picker gets just a path, so the file must hold the new content before Photos is tapped.
  // The path never changes, and a second choice overwrites the first.
  base::writeFile(photoOf(player), content);
  player.device.native.pictureToPick = photoOf(player);
  tapAndWait(player, "Photos");
}

// Empty when the object store has none.
std::string storedPicture(World& world, const Client& player) {
  const auto reply = world.get(player.ui().config.storage_url + "users/" + player.user().id + ".jpg");
  return reply.status == 200 ? reply.response : "";
}

bool seesPictureOf(Client& viewer, const Client& owner) {
  const std::string& id = owner.user().id;
  // The picture's name joins the time in the viewer's own database with the owner's id: time
  // 1700000000 and id 42 give 1700000000_42.stored.
  return viewer.seesPicture(std::to_string(platform::toEpoch(viewer.services().db.GetImage(id))) + '_' + id +
                            ".stored");
}

std::vector<std::string> storageWrites(const Client& player) {
  std::vector<std::string> methods;
  for (const auto& request : player.device.http.sent) {
    if (request.signWith) methods.push_back(request.method);
  }
  return methods;
}

TEST(ProfilePicture, AppearsForTheOpponentUntilItIsRemoved) {
  World world;
  Client& alice = registered(world, "Alice");
  Client& bob = registered(world, "Bob");

  choosePicture(inProfile(alice), "first try");
  choosePicture(alice, "portrait");
  tapAndWait(alice, "Update");
  waitToSee(alice, "Your profile has been updated.");
  // Nothing has changed since the first Update, so this one must not upload again; the list below
  // allows a single PUT.
  tapAndWait(alice, "Update");
  EXPECT_EQ(storedPicture(world, alice), fakeJpeg("portrait"));
  closeDialogs(alice);
  waitForNotifications(alice);
  startMatch(alice, bob);
  waitUntil(bob, [&] { return seesPictureOf(bob, alice); });

  // A picture chosen and then removed before Update never reaches the store: the list grows by
  // DELETE alone.
  choosePicture(inProfile(alice), "never sent");
  alice.tap("Remove");
  tapAndWait(alice, "Update");
  EXPECT_THAT(storageWrites(alice), ElementsAre("PUT", "DELETE"));

  bob.quit();
  world.skip(13h);
  bob.launch();
  world.advance(2s);
  // Without Alice's entry on the screen, the missing picture on the next line would prove nothing.
  EXPECT_TRUE(bob.sees("Alice"));
  EXPECT_FALSE(seesPictureOf(bob, alice));
}

TEST(ProfilePicture, SurvivesAnUpdateThatComesBeforeItHasLoaded) {
  World world;
  Client& alice = registered(world, "Alice");
  choosePicture(inProfile(alice), "portrait");
  tapAndWait(alice, "Update");

  // The stored picture reaches the dialog either not at all or two seconds late. Update is tapped
  // with no picture loaded, which must not be taken for a removal.
  for (const Fate download : {Fate{.loss = Fate::Loss::Reply}, Fate{.delay = 2s}}) {
    waitForNotifications(alice);
    closeDialogs(alice);
    disturb(world, ".jpg?", download);
    tapAndWait(inProfile(alice), "Update");
    EXPECT_EQ(storedPicture(world, alice), fakeJpeg("portrait"));
  }

  // The dialog of the second pass is still open and its download still on the way. Five seconds
  // outlast the delay of two, so the late picture has had its chance.
  choosePicture(alice, "newer");
  world.advance(5s);
  EXPECT_TRUE(alice.seesPicture("avatar_*")) << "the late download must not replace the choice";
}

TEST(ProfilePicture, StaysPendingUntilTheStoreHasTakenTheChange) {
  World world;
  Client& alice = inProfile(registered(world, "Alice"));
  // Sends a pending change first into a lost request and then through. Nothing is chosen again
  // between the two taps, so the second succeeds only if the dialog has kept the change.
  const auto updateAtSecondTry = [&] {
    const std::string before = storedPicture(world, alice);
    disturb(world, ".jpg", {.loss = Fate::Loss::Request});
    tapAndWait(alice, "Update");
    waitToSee(alice, t("notification.picture_not_saved"));
    EXPECT_EQ(storedPicture(world, alice), before);
    disturb(world, ".jpg", {});
    tapAndWait(alice, "Update");
    waitForNotifications(alice);
  };

  choosePicture(alice, "portrait");
  updateAtSecondTry();
  EXPECT_EQ(storedPicture(world, alice), fakeJpeg("portrait"));
  alice.tap("Remove");
  updateAtSecondTry();
  EXPECT_EQ(storedPicture(world, alice), "");
}

TEST(ProfilePicture, MayBeDroppedOnTheDialogWhileThatIsOnTop) {
  World world;
  Client& alice = inProfile(registered(world, "Alice"));
  const auto drop = [&](std::string_view content) {
    base::writeFile(photoOf(alice), content);
    alice.device.native.drop(photoOf(alice));
  };
  drop("portrait");
  tapAndWait(alice, "Password settings");
  // This overwrites the very file dropped before. That Update still stores the first content shows
  // that a drop beneath another dialog is ignored and that the earlier picture had been read by
  // then.
  drop("stray");
  alice.tapPicture("modals/close_btn");
  tapAndWait(alice, "Update");
  EXPECT_EQ(storedPicture(world, alice), fakeJpeg("portrait"));
}

TEST(ProfilePicture, IsRefusedWithTheWrongStorageKey) {
  World world;
  Client& alice = registered(world, "Alice", {.configure = [](core::Config& c) { c.storage_secret_key = "guessed"; }});
  choosePicture(inProfile(alice), "portrait");
  alice.tap("Update");
  waitToSee(alice, t("notification.picture_not_saved"));
  EXPECT_EQ(storedPicture(world, alice), "");
}

TEST(ProfilePicture, IsNotCachedWhenItsDownloadIsCutShort) {
  World world;
  Client& alice = registered(world, "Alice");
  // Without a peer the answer comes from the scripted reply below, which ends after eight bytes of
  // the picture.
  alice.device.http.peer = nullptr;
  inProfile(alice).device.http.reply(".jpg?", fakeJpeg("portrait").substr(0, 8));
  world.advance(1s);
  EXPECT_FALSE(seesPictureOf(alice, alice));
  EXPECT_TRUE(std::filesystem::is_empty(alice.device.system.directories().temporary));
}

TEST(Profile, WarnsOfOnlineAlbumsBeforeAndroidsPhotoLibrary) {
  World world;
  Client& alice = inProfile(registered(world, "Alice", {.device = DeviceKind::Android}));
  choosePicture(alice, "portrait");
  EXPECT_FALSE(alice.seesPicture("avatar_*"));
  EXPECT_EQ(answerAlert(alice), t("alert.android_photo_browse_message"));
  EXPECT_TRUE(alice.seesPicture("avatar_*"));
}

TEST(Profile, OffersTheFreeEditionAnUpgradeInPlaceOfAPicture) {
  World world;
  Client& alice =
      inProfile(registered(world, "Alice", {.device = DeviceKind::Android, .edition = core::Edition::Free}));
  alice.tap("Photos");
  EXPECT_EQ(answerAlert(alice, "No"), t("alert.oh_no"));
  // This test writes no file at that path. The alert comes all the same, so the refusal does not
  // depend on the picture.
  alice.device.native.drop(photoOf(alice));
  EXPECT_EQ(answerAlert(alice, "No"), t("alert.oh_no"));
  alice.tap("Camera");
  answerAlert(alice, "Open Google Play");
  EXPECT_THAT(alice.device.system.openedUrls, ElementsAre("market://details?id=" + alice.ui().config.paid_bundle_id));

  alice.tap("Remove");
  tapAndWait(alice, "Update");
  EXPECT_THAT(alice.device.http.sentTo("users/update"), IsEmpty());
}

TEST(Profile, LetsASocialAccountChangeItsName) {
  World world;
  registered(world, "Otto");
  Client& marina = inProfile(registeredSocially(world, "Marina"));
  EXPECT_FALSE(marina.sees("Password settings"));

  // É is a single character, although two bytes in UTF-8, and is refused; the two characters of Éa
  // are accepted further down.
  marina.type(marina.user().user_name, "É");
  marina.tap("Update");
  EXPECT_EQ(answerAlert(marina), t("alert.username_required_message"));
  marina.type("É", "otto");
  marina.tap("Update");
  EXPECT_THAT(answerAlert(marina), HasSubstr("taken"));
  marina.type("otto", "Éa");
  tapAndWait(marina, "Update");

  marina.quit();
  marina.launch();
  EXPECT_EQ(marina.user().user_name, "Éa");
}

TEST(PasswordSettings, SaveAndRemoveTheEmailAddress) {
  World world;
  Client& alice = inProfile(registered(world, "Alice"));
  alice.tap("Password settings");

  alice.type("", "alice");
  alice.tap("Save Email");
  EXPECT_EQ(answerAlert(alice), t("alert.email_required_message"));
  alice.type("alice", "alice@");
  alice.tap("Save Email");
  EXPECT_THAT(answerAlert(alice), HasSubstr("not a valid"));
  EXPECT_EQ(alice.user().email, "");

  alice.type("alice@", "alice@reef.example");
  tapAndWait(alice, "Save Email");
  alice.tapPicture("modals/close_btn");
  alice.tap("Password settings");
  alice.type("alice@reef.example", "");
  alice.tap("Save Email");
  waitToSee(alice, "Your e-mail address has been removed.");
  EXPECT_EQ(alice.user().email, "");
}

TEST(PasswordSettings, ChangeThePasswordAlsoForSigningInOffline) {
  World world;
  Client& alice = inProfile(registered(world, "Alice"));
  // Opens and closes the dialog on every call, so each case finds its fields by their labels
  // again. The profile dialog beneath stays open.
  const auto change = [&](const std::string& old, const std::string& chosen, const std::string& confirmed) {
    alice.tap("Password settings");
    alice.type("Old password", old);
    alice.type("New password", chosen);
    alice.type("Confirm new password", confirmed);
    alice.tap("Set Password");
    std::string message = answerAlert(alice);
    alice.tapPicture("modals/close_btn");
    return message;
  };
  EXPECT_EQ(change("se", "starfish", "starfish"), t("alert.enter_old_password_message"));
  EXPECT_EQ(change(kPassword, "ab", "ab"), t("alert.password_required_message"));
  EXPECT_EQ(change(kPassword, "starfish", ""), t("alert.passwords_do_not_match_message"));
  // Must come before the cases below, since the successful change at the end does send a request.
  EXPECT_THAT(alice.device.http.sentTo("change_password"), IsEmpty());
  // éé is two characters in four bytes: it gets past the check that stopped ab and meets another
  // message.
  EXPECT_EQ(change(kPassword, "éé", "éé"), "A password must have at least 3 characters.") << "sign-in would refuse it";
  EXPECT_EQ(change("mussel", "starfish", "starfish"), "Your old password is not correct.");
  EXPECT_EQ(change(kPassword, "starfish", "starfish"), "Your password has been changed.");

  Client& tablet = world.newClient();
  submitName(tablet, "LOG IN", "Alice", "starfish");
  waitFor(tablet, scene::kGames);

  closeDialogs(alice);
  // With the server gone before signing out, the new password can be checked only against what
  // this device has kept.
  world.stopServer();
  signOut(alice);
  submitName(alice, "LOG IN", "Alice", "starfish");
  waitFor(alice, scene::kGames);
}

}  // namespace
}  // namespace journeys
