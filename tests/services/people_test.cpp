/*
 * Tests signing in with and without a server, waiting links and purchases, pictures, profile
 * changes and the friends file. The tests answer or fail requests, move the clock past the twelve
 * hours that a picture is kept, and look at the files left in the temporary and documents folders.
 * Where several replies are due, their order is part of what is checked, since a profile reply has
 * to wait for the picture.
 */
#include "services/fixture.h"

namespace services {
namespace {

namespace fs = std::filesystem;

struct PeopleTest : testing::Test, Phone {
  const platform::Directories& folders = device.system.directories();

  // Fails the login request at once, so only a password remembered on the phone can let the user
  // in.
  bool signsInOffline(const std::string& name, const std::string& password) {
    services.session.signOut();
    services.signIn.login(name, password);
    http.fail("login");
    return services.session.isSignedIn();
  }
};

TEST_F(PeopleTest, OfflineSignInNeedsThePasswordThatTheServerLastAccepted) {
  // The fixture signed alice in without a password, so there is nothing to compare with and the
  // network error is shown.
  EXPECT_FALSE(signsInOffline("alice", "any"));
  EXPECT_EQ(alertMessage(), core::t("alert.network_error"));

  services.signIn.login("bob", "first");
  reply("login", R"({"user":{"id":2,"user_name":"Bob","key":"k"}})");
  EXPECT_FALSE(signsInOffline("bob", "wrong"));
  // The name is matched without regard to case, as the server's "Bob" and this "BOB" show.
  EXPECT_TRUE(signsInOffline("BOB", "first"));

  services.profile.changePassword("first", "second");
  reply("change_password", R"({"message":"Done"})");
  // The server refuses this change, so "second" must remain the password for signing in offline.
  services.profile.changePassword("second", "x");
  reply("change_password", R"({"errors":{"password":["Short"]}})");
  EXPECT_FALSE(signsInOffline("bob", "first"));
  EXPECT_TRUE(signsInOffline("bob", "second"));
}

TEST_F(PeopleTest, ALinkAndAPurchaseWaitForSomeoneToSignIn) {
  services.session.signOut();
  // The encoded %3D is an equals sign, so the link carries request_ids=12.
  services.automaticFaceGame.Setup("b://open?url=request_ids%3D12");
  device.store.unfinished.push_back({.id = "t", .state = platform::Transaction::State::Restored, .receipt = "r"});
  services.iap.initialize();
  advance(1s);
  EXPECT_THAT(http.sent, IsEmpty());

  services.signIn.signUp("bob", "pwd");
  reply("signup", R"({"user":{"id":2,"key":"k"}})");
  EXPECT_EQ(scene(), core::scene::kTutorial);
  // Signing up releases both: the link asks for a game, and the restored purchase is the last
  // request sent.
  EXPECT_TRUE(http.isOpen("create_game"));
  EXPECT_THAT(http.sent.back().body, testing::StartsWith("user_id=2&state=restored&product=&receipt=r&signature="));
}

TEST_F(PeopleTest, ACancelledSocialLoginEndsTheIndicator) {
  device.socialNetwork.loginAnswer = {platform::SocialLogin::Phase::Cancelled};
  services.stock.redeemLike({});
  // The cancelled answer arrives only as time advances, so the indicator is up at first.
  EXPECT_TRUE(isWaiting());
  advance(20ms);
  EXPECT_FALSE(isWaiting());
}

TEST_F(PeopleTest, APictureIsDownloadedOnceInTwelveHoursAndOnlyAWholeOneIsKept) {
  std::vector<bool> got;
  const auto ask = [&](const std::string& id) {
    services.s3Helper.GetImage(id, [&](const auto& picture) { got.push_back(picture.has_value()); });
  };
  // This id would lead out of the folder and is answered with no picture, without a request.
  ask("../u2");
  ask("u2");
  // Five bytes are no whole picture: the listener gets nothing and no file stays behind.
  reply("users/u2.jpg?", support::fakeJpeg("face").substr(0, 5));
  EXPECT_TRUE(fs::is_empty(folders.temporary));

  // Two requests for the same id share one download, and the later one is served from the file.
  // With the cut-off download that makes two requests for five answers.
  ask("u2");
  ask("u2");
  reply("users/u2.jpg?", support::fakeJpeg("face"));
  ask("u2");
  EXPECT_THAT(got, ElementsAre(false, false, true, true, true));
  EXPECT_EQ(http.sent.size(), 2);

  device.clock.sinceEpoch += 12h + 1s;
  ask("u2");
  EXPECT_TRUE(http.isOpen("u2.jpg"));
  EXPECT_TRUE(fs::is_empty(folders.temporary));
}

// A social account's user id is its social id, so one id names both a photo and a social picture.
TEST_F(PeopleTest, APlayersPhotoIsNeverTheirSocialPictureInEitherOrder) {
  using enum PictureKind;
  const std::map<PictureKind, std::string> urls{{Stored, "http://bucket/users/77.jpg?"},
                                                {Social, "http://social/77/picture?"}};
  const std::map<PictureKind, std::string> pictures{{Stored, support::fakeJpeg("photo")},
                                                    {Social, support::fakeJpeg("social")}};
  // Returns the content of the file handed to the listener, and answers a request only if one was
  // opened, so a cached picture passes through without a reply.
  const auto shown = [&](PictureKind kind) {
    std::string content = "nothing";
    const auto onImage = [&](const auto& picture) {
      if (picture) content = base::readFile(folders.temporary / picture->name).value_or("unreadable");
    };
    if (kind == Stored) services.s3Helper.GetImage("77", onImage);
    if (kind == Social) services.pictures.FaceGetImage("77", onImage);
    if (http.isOpen(urls.at(kind))) reply(urls.at(kind), pictures.at(kind));
    return content;
  };

  // In each order the first loop downloads both kinds and the second reads them from the cache.
  // Moving the clock then expires them for the other order: 2 orders times 2 kinds gives 4
  // requests.
  for (const auto& order : {std::array{Stored, Social}, std::array{Social, Stored}}) {
    for (const auto kind : order) EXPECT_EQ(shown(kind), pictures.at(kind));
    for (const auto kind : order) EXPECT_EQ(shown(kind), pictures.at(kind));
    device.clock.sinceEpoch += 12h + 1s;
  }
  EXPECT_EQ(http.sent.size(), 4U);
}

TEST_F(PeopleTest, APictureCachedUnderAnOlderNameIsFetchedAgainAndGoesWithItsStamp) {
  // The older name is the stamp and the id without the kind of picture, so the file could be
  // either kind and must not be used.
  const auto olderName = folders.temporary / fmt::format("{}_77", platform::toEpoch(services.db.GetImage("77")));
  base::writeFile(olderName, support::fakeJpeg("social"));
  services.s3Helper.GetImage("77", kIgnore);
  EXPECT_TRUE(http.isOpen("http://bucket/users/77.jpg?"));

  device.clock.sinceEpoch += 12h + 1s;
  // Once the stamp has run out, asking for the other kind also clears away the old file.
  services.pictures.FaceGetImage("77", kIgnore);
  EXPECT_FALSE(fs::exists(olderName));
}

TEST_F(PeopleTest, APictureLiesBetweenItsFrameAndItsBadgesUnlessTheFrameHasGone) {
  auto& row = root().add<engine::Group>();
  auto& frame = row.add<engine::Rectangle>(Rect{10, 20, 50, 50});
  auto& badge = row.add<engine::Rectangle>(Rect{});
  auto& gone = row.add<engine::Rectangle>(Rect{});
  services.s3Helper.GetImage("u2", Image::into(frame));
  services.s3Helper.GetImage("u2", Image::into(gone));
  // Removing this frame before the reply means its picture is dropped, so the row holds the frame,
  // one picture and the badge.
  gone.remove();
  reply("u2.jpg", support::fakeJpeg("face"));

  ASSERT_EQ(row.children().size(), 3);
  // The frame's centre is 10 + 25 and 20 + 25, and the picture measures 43 within its 50.
  EXPECT_EQ(row.children()[1]->bounds(), Rect::around({35, 45}, {43, 43}));
  EXPECT_EQ(row.children()[2].get(), &badge);
}

TEST_F(PeopleTest, AProfileReplyWaitsForThePictureAndAFailedUploadStaysPending) {
  services.profile.update({}, {});
  reply("users/update", "{}");
  EXPECT_EQ(http.sent.size(), 1);

  base::writeFile(folders.temporary / "new.jpg", support::fakeJpeg("me"));
  services.profile.update({.picture = folders.temporary / "new.jpg"}, [] { FAIL(); });
  // The new name has arrived but is held back until the upload settles. The upload then fails,
  // which must not undo the name, yet the completion callback must not run.
  reply("users/update", R"({"message":"Saved","user":{"user_name":"alicia"}})");
  EXPECT_TRUE(isWaiting());
  EXPECT_EQ(user().user_name, "alice");

  reply("https://store/bramblix/users/u1.jpg", "", 403);
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(user().user_name, "alicia");
  EXPECT_THAT(notifications(), ElementsAre("!" + core::t("notification.picture_not_saved")));
}

TEST_F(PeopleTest, ARefusedProfileIsShownOnlyAfterThePictureIsSettled) {
  services.profile.update({.removePicture = true}, {});
  // The refusal comes first but stays unseen, with the indicator up, until the picture's removal
  // has been answered.
  reply("users/update", R"({"error":"Refused"})");
  EXPECT_TRUE(isWaiting());
  EXPECT_EQ(alertMessage(), "");

  reply("https://store/bramblix/users/u1.jpg", "", 204);
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(alertMessage(), "Refused");
}

TEST_F(PeopleTest, ADamagedFriendsFileIsSetAsideBeforeItIsReplaced) {
  base::writeFile(folders.documents / "u1.friends", "[{");
  EXPECT_THAT(services.friends.Get("u1"), IsEmpty());

  // Adding the same friend twice leaves one entry and one notification, with the name cut to 13
  // characters plus dots. The unreadable content must be saved under another name before the first
  // write replaces it.
  for (int time = 0; time < 2; ++time) services.friends.Add("u1", {"u2", "Bartholomew the Third"});
  EXPECT_EQ(services.friends.Get("u1").size(), 1);
  EXPECT_THAT(notifications(), ElementsAre(testing::HasSubstr("\"Bartholomew t...\"")));
  EXPECT_EQ(base::readFile(folders.documents / "u1.friends.damaged"), "[{");

  services.friends.Remove("u1", "u2");
  EXPECT_FALSE(services.friends.Get("u1", "u2"));
  EXPECT_FALSE(services.friends.Add("../u1", {"u2", "Bart"}));
}

}  // namespace
}  // namespace services
