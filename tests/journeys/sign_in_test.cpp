/*
 * Takes players through registration, the tutorial, signing in with a name or a social account,
 * and replacing a forgotten password. Refusals are checked by their alerts, and some also by the
 * absence of any request, which tells a check on the device from one on the server. Helpers such
 * as refusalOf bring the player back to a known screen, so that attempts can follow one another.
 */
#include <regex>

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/translations.h"
#include "journeys/steps.h"
#include "modals/modal_stack.h"

namespace journeys {
namespace {

using core::t;
using support::FakeControl;
using testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

// From the user name screen back to the choice, with the message of the alert that refused.
std::string refusalOf(Client& player, std::string_view button, const std::string& name, const std::string& password) {
  // Works only for an attempt that ends in an alert. It must start from the choice of sign-in,
  // where it also leaves the player for the next attempt.
  submitName(player, button, name, password);
  std::string message = answerAlert(player);
  player.pressBack();
  waitFor(player, scene::kLoginSelect);
  return message;
}

// The page that fills the screen, which the lit dot must agree with.
int tutorialPage(Client& player) {
  const auto pages = player.findPictures("tutorial/*");
  const auto dots = player.findPictures("intro/pager_*");
  // The position of the lit dot, counted from 1, names the page: with the third dot lit the index
  // is 2, so tutorial_3.png must be the one page picture found, and centred.
  const auto page = std::ranges::find(dots, player.findPictures("intro/pager_2").at(0)) - dots.begin() + 1;
  EXPECT_EQ(pages, player.findPictures("tutorial/tutorial_" + std::to_string(page) + ".png"));
  EXPECT_NEAR(pages.at(0)->stageBounds().center().x, player.ui().device.centerX, 0.01);
  return static_cast<int>(page);
}

int pageAfterSwipe(Client& player, float distance) {
  // A negative distance drags to the left, towards the next page. The 360 ms let the slide finish
  // before the page is read.
  player.drag({160, 240}, {160 + distance, 240});
  player.advance(360ms);
  return tutorialPage(player);
}

void askForReset(Client& player, const std::string& name) {
  tapAndWait(player, "Sign in with a user name");
  player.tap("Oops, I forgot my password");
  player.type("User name", name);
  player.tap("Reset");
}

std::string onlyMail(const World& world) {
  std::vector<std::string> mails;
  for (const auto& file : std::filesystem::directory_iterator(world.serverFolder() / "outbox")) {
    if (file.path().extension() == ".eml") mails.push_back(*base::readFile(file));
  }
  // A second mail would mean that the repeated request for a reset had been served too.
  EXPECT_THAT(mails, SizeIs(1));
  return mails.at(0);
}

TEST(Registration, RefusesWhatWillNotDoAndThenLeadsThroughTheTutorial) {
  World world;
  registered(world, "Marina");
  Client& zoe = world.newClient();

  EXPECT_EQ(refusalOf(zoe, "REGISTER", "", kPassword), t("alert.username_required_message"));
  EXPECT_EQ(refusalOf(zoe, "REGISTER", std::string(16, 'W'), kPassword), t("alert.username_too_long_message"));
  EXPECT_EQ(refusalOf(zoe, "REGISTER", "Zoë", "éé"), t("alert.password_required_message"));
  // The three refusals so far were decided on the device. The check must stand before the next
  // attempt, which asks the server whether the name is taken.
  EXPECT_THAT(zoe.device.http.sent, IsEmpty());
  EXPECT_EQ(refusalOf(zoe, "REGISTER", "marina", kPassword), "*** That user name is taken.\n");

  // The name has 15 characters in 19 bytes and is accepted, while 16 letters were too long above.
  // The password has three characters, one more than the refused éé.
  submitName(zoe, "REGISTER", "Zoë Ångström-Öz", "éàü");
  waitFor(zoe, scene::kTutorial);
  EXPECT_THAT(zoe.device.native.shown(FakeControl::Kind::Field), IsEmpty());
  zoe.pressBack();
  waitFor(zoe, scene::kGames);

  zoe.quit();
  zoe.launch();
  waitFor(zoe, scene::kGames);
  EXPECT_EQ(zoe.user().user_name, "Zoë Ångström-Öz");
  EXPECT_EQ(zoe.ui().settings.seen_tutorial, 1);
}

TEST(Tutorial, TurnsOnePageForASwipeAndStopsAtBothEnds) {
  World world;
  Client& alice = registered(world, "Alice", {.device = DeviceKind::Tablet});
  chooseSetting(alice, "How to Play");
  waitFor(alice, scene::kTutorial);

  EXPECT_EQ(pageAfterSwipe(alice, 100), 1);
  // Forward needs more than 25 units: 25 stays on the page and 26 turns it. Backward, a single
  // unit is enough, as the last of these swipes shows.
  EXPECT_EQ(pageAfterSwipe(alice, -25), 1);
  EXPECT_EQ(pageAfterSwipe(alice, -26), 2);
  EXPECT_EQ(pageAfterSwipe(alice, 1), 1);

  // This drag is not followed by a wait, so the next swipe falls into its slide. Together they
  // turn one page, to 2 and not 3.
  alice.drag({200, 240}, {100, 240});
  EXPECT_EQ(pageAfterSwipe(alice, -100), 2) << "a swipe during the slide is ignored";
  for (int page = 3; page <= 8; ++page) EXPECT_EQ(pageAfterSwipe(alice, -100), page);
  EXPECT_EQ(pageAfterSwipe(alice, -100), 8);
}

TEST(SignIn, NeedsTheRightPasswordAndLastsUntilSigningOut) {
  World world;
  const std::string id = registered(world, "Alice").user().id;
  Client& tablet = world.newClient({.device = DeviceKind::Tablet});

  EXPECT_THAT(refusalOf(tablet, "LOG IN", "Alice", "starfish"), HasSubstr("password"));
  submitName(tablet, "LOG IN", "Alice");
  waitFor(tablet, scene::kGames);
  EXPECT_EQ(tablet.user().id, id);

  signOut(tablet);
  EXPECT_TRUE(tablet.context().modals.isEmpty());
  tablet.quit();
  tablet.launch();
  waitFor(tablet, scene::kLoginSelect);
  tablet.pressBack();
  EXPECT_TRUE(tablet.device.system.exitRequested);
}

TEST(SignIn, WithoutANetworkStillChecksThePassword) {
  World world;
  Client& alice = registered(world, "Alice");
  // Stopping the server before signing out leaves only what the device remembers of Alice to check
  // against. A wrong password and an unknown name get the same network alert.
  world.stopServer();
  signOut(alice);

  EXPECT_EQ(refusalOf(alice, "LOG IN", "Alice", "starfish"), t("alert.network_error"));
  EXPECT_EQ(refusalOf(alice, "LOG IN", "Bob", kPassword), t("alert.network_error"));
  submitName(alice, "LOG IN", "Alice");
  waitFor(alice, scene::kGames);
  EXPECT_EQ(alice.user().user_name, "Alice");
}

TEST(SocialSignIn, ShowsTheTutorialToANewPlayerOnly) {
  World world;
  Client& marina = registeredSocially(world, "Marina Reef");
  const std::string id = marina.user().id;
  EXPECT_TRUE(marina.user().facebook);

  signOut(marina);
  EXPECT_FALSE(marina.device.socialNetwork.isLoggedIn);
  marina.tap("Sign in with Facebook");
  waitFor(marina, scene::kGames);
  // The same id shows that signing in again found the old account and did not create another.
  EXPECT_EQ(marina.user().id, id);
}

TEST(SocialSignIn, LetsNobodyInWhenCancelledOrForged) {
  World world;
  const std::string victim = registeredSocially(world, "Marina Reef").user().id;
  Client& mallory = world.newClient();

  mallory.device.socialNetwork.loginAnswer = {platform::SocialLogin::Phase::Cancelled};
  tapAndWait(mallory, "Sign in with Facebook");
  EXPECT_FALSE(mallory.device.native.indicatorShown);
  EXPECT_THAT(mallory.device.http.sent, IsEmpty());

  mallory.useSocialName("Mallory");
  // The device is made to report Marina's id as its own. The server must not take the client's
  // word for it, and the alert shows that it did not.
  mallory.device.socialNetwork.graph = [&](const std::string&) {
    return platform::NetworkEvent{.status = 200, .response = R"({"name": "Marina Reef", "id": ")" + victim + "\"}"};
  };
  mallory.tap("Sign in with Facebook");
  EXPECT_EQ(answerAlert(mallory), "Facebook did not confirm your login.");
  EXPECT_FALSE(mallory.device.native.indicatorShown);
  EXPECT_FALSE(mallory.ui().state.user);
}

TEST(ForgottenPassword, IsReplacedThroughTheMailedLink) {
  World world;
  Client& alice = registered(world, "Alice");
  chooseSetting(alice, "Your Profile");
  alice.tap("Password settings");
  alice.type("", "alice@reef.example");
  tapAndWait(alice, "Save Email");

  Client& phone = world.newClient({.device = DeviceKind::Phone});
  askForReset(phone, "Alice");
  EXPECT_THAT(answerAlert(phone), HasSubstr("We have e-mailed you"));
  // Asking again at once is refused, and onlyMail below confirms that no second mail went out.
  phone.tap("Reset");
  EXPECT_THAT(answerAlert(phone), HasSubstr("a moment ago"));

  const std::string mail = onlyMail(world);
  EXPECT_THAT(mail, HasSubstr("To: <alice@reef.example>"));
  std::smatch link;
  // Group 1 is the address without its query and group 2 the token. The whole match opens the
  // page, while the new password is posted to the bare address with the token as a form field.
  ASSERT_TRUE(std::regex_search(mail, link, std::regex(R"((https://\S+)\?token=(\w+))")));
  EXPECT_THAT(world.get(link[0]).response, HasSubstr("Choose a new password for Alice"));
  world.post(link[1], base::Form().add("token", link.str(2)).add("password", "starfish"));

  // Two steps back lead from the reset dialog to the choice of sign-in, where refusalOf has to
  // begin.
  tapAndWait(phone, t("btn.back_left_space"));
  tapAndWait(phone, t("btn.back_left_space"));
  EXPECT_THAT(refusalOf(phone, "LOG IN", "Alice", kPassword), HasSubstr("password"));
  submitName(phone, "LOG IN", "Alice", "starfish");
  waitFor(phone, scene::kGames);
}

TEST(ForgottenPassword, OffersTheWebPageForAnUnknownName) {
  World world;
  Client& player = world.newClient();
  // A single character is refused outright; a name of proper length that nobody has leads to the
  // offer of the web page.
  askForReset(player, "é");
  EXPECT_EQ(answerAlert(player), t("alert.invalid_username_or_email_message"));

  player.type("é", "Nobody");
  player.tap("Reset");
  answerAlert(player, "Request Password");
  const auto pages = player.device.native.shown(FakeControl::Kind::WebView);
  ASSERT_THAT(pages, SizeIs(1));
  EXPECT_THAT(world.get(pages[0]->content).response, HasSubstr("Send me a link"));
  // The text fields of the dialogs beneath must be gone while the web page is shown.
  EXPECT_THAT(player.device.native.shown(FakeControl::Kind::Field), IsEmpty());

  player.tapPicture("modals/close_btn");
  waitFor(player, scene::kLogin);
}

}  // namespace
}  // namespace journeys
