#include <gmock/gmock.h>

#include "base/files.h"
#include "desktop/desk.h"
#include "desktop/sandbox/sandbox_ads.h"
#include "desktop/sandbox/sandbox_game_network.h"
#include "desktop/sandbox/sandbox_social_network.h"
#include "desktop/sandbox/sandbox_store.h"
#include "desktop/sandbox/stored_notifications.h"

namespace desktop {
namespace {

using platform::AdEvent;
using platform::Transaction;
using testing::ElementsAre;
using Phase = platform::SocialLogin::Phase;
using State = Transaction::State;

// The desk comes first because http refers into it and the store is built on its overlay; the
// store is therefore destroyed before the desk.
struct Store : testing::Test {
  // Acts out a fresh run: emplace destroys the old store and builds a new one on the same folder.
  // The list is emptied beforehand, so it then holds just what the new run reports.
  void start() {
    desk.config.store_url = "https://sandbox/";
    reported.clear();
    store.emplace(desk.overlay, http, desk.config, desk.folder());
    store->init("", [this](const Transaction& transaction) { reported.push_back(transaction); });
    desk.settle();
  }

  // The sheet appears once the product list has arrived. The stray 7 in the reply is no product
  // and must be passed over.
  void openSheet() {
    store->purchase({"b.tier1"});
    http.reply("products",
               R"([7, {"productIdentifier": "b.tier1", "title": "500 Brambits", "localizedPrice": "$0.99"}])");
  }

  Desk desk;
  support::FakeHttp& http = desk.device.http;
  std::optional<SandboxStore> store;
  std::vector<Transaction> reported;
};

TEST_F(Store, APurchaseIsReportedAtEveryStartUntilItIsFinished) {
  start();
  openSheet();
  EXPECT_TRUE(desk.sees("SANDBOX") && desk.sees("500 Brambits") && desk.sees("$0.99"));
  desk.choose("Buy");
  http.reply("purchase", R"({"transaction_id": "t1", "product": "b.tier1", "receipt": "paid"})");
  desk.settle();
  ASSERT_EQ(reported.size(), 1U);

  // The purchase was not finished, so the new store reports it again, receipt included. After
  // finishTransaction the third start stays silent.
  start();
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_EQ(reported[0].state, State::Purchased);
  EXPECT_EQ(reported[0].receipt, "paid");
  store->finishTransaction(reported[0]);
  start();
  EXPECT_TRUE(reported.empty());
}

TEST_F(Store, EveryOtherEndIsReportedOnce) {
  start();
  openSheet();
  desk.choose("Cancel");
  openSheet();
  desk.choose("Buy");
  http.fail("purchase");
  // The server knows no such product. The empty list ends this purchase as Failed without opening
  // a sheet.
  store->purchase({"b.tier9"});
  http.reply("products", "[]");
  desk.settle();

  const auto in = [](State state) { return testing::Field(&Transaction::state, state); };
  EXPECT_THAT(reported, ElementsAre(in(State::Cancelled), in(State::Failed), in(State::Failed)));
  EXPECT_FALSE(desk.overlay.isModal());
  // A cancelled or failed purchase is not kept, unlike a paid one, so a restart repeats none of
  // the three.
  start();
  EXPECT_TRUE(reported.empty());
}

struct Social : testing::Test {
  // Ada alone has the game installed, which matters to the filter in the request dialog.
  static constexpr const char* kPeople =
      R"({"data": [{"id": "1", "name": "Ada", "installed": true}, {"id": "2", "name": "Bruno"}, {"id": "3", "name": "Cleo"}]})";

  void start(std::string url = "https://sandbox/") {
    desk.config.social_url = std::move(url);
    network.emplace(desk.overlay, http, desk.config, desk.folder());
  }

  void login() {
    network->login("9", {}, [this](const platform::SocialLogin& answer) { phases.push_back(answer.phase); });
    desk.settle();
  }

  // Turns a result into one string, so that a single list shows both the responses and the dialogs
  // that did not complete.
  void show(const std::string& action, const base::Form& params) {
    network->showDialog(action, params, [this](const platform::SocialDialogResult& result) {
      results.push_back(result.didComplete ? result.response : "not completed");
    });
  }

  Desk desk;
  support::FakeHttp& http = desk.device.http;
  std::optional<SandboxSocialNetwork> network;
  std::vector<Phase> phases;
  std::vector<std::string> results;
};

TEST_F(Social, ThePlayerIsAskedOnlyWhileNobodyIsLoggedIn) {
  start();
  login();
  http.reply("people", kPeople);
  desk.key(SDLK_RETURN);
  desk.key(SDLK_TAB);
  desk.write("Zoë");
  desk.key(SDLK_RETURN);
  http.reply("login", R"({"access_token": "first"})");
  // No reply follows this login, yet it adds a Login phase: a player who is logged in is answered
  // without asking the server.
  login();

  start();
  login();
  // After the restart the name comes from the folder, so the login is sent at once, with no list
  // of people. Later requests carry the new token, "second".
  EXPECT_EQ(base::Form::parse(http.sent.back().body).get("name"), "Zoë");
  http.reply("login", R"({"access_token": "second"})");
  network->request("me", base::Form().add("fields", "id"), [](const auto&) {});
  EXPECT_EQ(http.sent.back().url, "https://sandbox/me?fields=id&access_token=second");

  // Logging out also forgets the stored player, so the next start asks for the people again.
  network->logout();
  start();
  login();
  http.reply("people", kPeople);
  desk.choose("Cancel");
  login();
  http.fail("people");
  start("");
  login();
  EXPECT_THAT(phases, ElementsAre(Phase::Login, Phase::Login, Phase::Login, Phase::Cancelled, Phase::Failed,
                                  Phase::Unavailable));
}

TEST_F(Social, DialogsCompleteOnlyWhenTheNetworkTookThem) {
  start();
  show("apprequests", base::Form().add("message", "Play!").add("filters", "app_non_users"));
  http.reply("me/friends", kPeople);
  EXPECT_FALSE(desk.sees("Ada"));
  // The first Send comes with nobody chosen and must leave the dialog open. The ids then go out in
  // the order of choosing, "3,2", not in that of the list.
  for (const char* label : {"Send", "Cleo", "Bruno", "Send"}) desk.choose(label);
  EXPECT_EQ(base::Form::parse(http.sent.back().body).get("to"), "3,2");
  http.reply("apprequests", R"({"request": "34", "link": "bramblix://open"})");
  EXPECT_TRUE(desk.sees("bramblix://open"));
  desk.choose("Done");

  show("feed", base::Form().add("name", "I won"));
  desk.choose("Post");
  http.reply("me/feed", R"({"post_id": "12"})");
  show("feed", {});
  desk.choose("Post");
  // The server's own message is shown, and the dialog counts as not completed once it is
  // dismissed.
  http.reply("me/feed", R"({"error": "Bad token."})", 401);
  EXPECT_TRUE(desk.sees("Bad token."));
  desk.choose("OK");
  EXPECT_THAT(results, ElementsAre("request=34", "post_id=12", "not completed"));
}

TEST(GameNetwork, KeepsUnlocksAndTheBestScoresOfTheWeekAndOfAllTime) {
  Desk desk;
  const auto start = [&] {
    return SandboxGameNetwork(desk.overlay, desk.device.clock, desk.folder(),
                              [](const auto& id) { return "The " + id; });
  };
  // An unreadable file is renamed and kept, and the network starts with nothing stored.
  base::writeFile(desk.folder() / "game-network.json", "{ damaged");
  auto first = start();
  EXPECT_TRUE(std::filesystem::exists(desk.folder() / "game-network.json.damaged"));
  // The repeated "one" counts once: there are two banners below and "Achievements 2" at the end.
  for (const char* id : {"one", "two", "one"}) first.unlockAchievement(id, {});
  first.setHighScore("grp.BLR1", 9000);
  desk.settle();
  // Banners wait until the game has said where they may go, and keep within that.
  EXPECT_TRUE(desk.texts().empty());
  const Rect screen = desk.overlay.stage().screen();
  const Rect area{screen.x, screen.y, screen.width, 20};
  first.setBannerArea(area);
  desk.settle();
  EXPECT_TRUE(desk.sees("The one") && !desk.sees("The two"));
  const Rect banner = desk.overlay.layer(Overlay::Layer::Banners).children().at(0)->stageBounds();
  EXPECT_TRUE(area.contains(banner.at(kTopLeft)) && area.contains(banner.at(kBottomRight)));
  // Banners take turns of 2.5 seconds, so two of them are over after 5.
  desk.advance(2500ms);
  EXPECT_TRUE(desk.sees("The two"));
  desk.advance(2500ms);
  EXPECT_TRUE(desk.texts().empty());

  // From Wednesday to Monday.
  desk.device.clock.sinceEpoch += std::chrono::days(5) - 14h;
  // The first object is still alive here, so its unlocks and scores must have been written as they
  // happened, not on destruction.
  auto second = start();
  second.setHighScore("grp.BLR1", 700);
  second.setHighScore("grp.BLR1", 300);
  second.showLeaderboards("Week");
  // 700 is the best of the new week, since 300 is lower and 9000 belongs to the week before. 9000
  // remains the best of all time.
  EXPECT_TRUE(desk.sees("Best round 700 9000") && desk.sees("Achievements 2"));
}

TEST(Ads, ShowOnlyWhenToldAndMayBeDroppedByTheirListener) {
  Desk desk;
  SandboxAds network(desk.overlay);
  std::vector<AdEvent> events;
  std::unique_ptr<platform::Ad> ad;
  // The listener destroys its own ad and then still uses its captures. That works only if the
  // listener itself stays alive until it returns.
  ad = network.createFullscreen([&](AdEvent event) {
    if (event == AdEvent::Closed) ad.reset();
    events.push_back(event);
  });
  ad->load();
  desk.settle();
  EXPECT_FALSE(desk.seesPicture("ad/fullscreen.png"));
  ad->show();
  desk.choose("Close");

  ad = network.createBanner({0, 518, 320, 50}, [&](AdEvent event) { events.push_back(event); });
  ad->load();
  ad->show();
  EXPECT_TRUE(desk.seesPicture("ad/banner.png") && !desk.overlay.isModal());
  // The banner goes before any frames have run since its load, and it adds no event: the two
  // expected below are the fullscreen ad's.
  ad.reset();
  desk.settle();
  EXPECT_FALSE(desk.seesPicture("ad/banner.png"));
  EXPECT_THAT(events, ElementsAre(AdEvent::Received, AdEvent::Closed));
}

TEST(Notifications, RemindersAndThePushTokenOutlastTheRun) {
  const base::TemporaryFolder folder;
  const std::string token = StoredNotifications(folder.path()).pushToken();
  {
    StoredNotifications notifications(folder.path());
    notifications.schedule({.due = platform::fromEpoch(50), .badge = 9});
    notifications.cancelAll();
    // The later reminder is scheduled first, so the order of due times cannot rest on the order of
    // the calls.
    notifications.schedule({.due = platform::fromEpoch(200), .badge = 2, .custom = {{"kind", "reminder"}}});
    notifications.schedule({.due = platform::fromEpoch(100), .badge = 1});
  }
  EXPECT_FALSE(StoredNotifications(folder.path()).takeDue(platform::fromEpoch(99)));
  // A reminder is due at its exact time, 100. Taking it is stored too: the next object has badge 1
  // and finds nothing more at 199.
  EXPECT_TRUE(StoredNotifications(folder.path()).takeDue(platform::fromEpoch(100)));

  StoredNotifications notifications(folder.path());
  EXPECT_EQ(notifications.badgeNumber(), 1);
  EXPECT_FALSE(notifications.takeDue(platform::fromEpoch(199)));
  EXPECT_EQ(notifications.pushToken(), token);
  EXPECT_NE(StoredNotifications(base::TemporaryFolder().path()).pushToken(), token);
}

}  // namespace
}  // namespace desktop
