/*
 * Exercises the store, achievements, prompts, advertising and reminders through a Phone, whose
 * fake device lets a test choose an outcome, move the clock and read what was recorded. A purchase
 * needs three steps in order: set the store's outcome, let time pass, then answer the request as
 * the server. Each Phone starts its own counts, so visits and leaves do not carry over between
 * tests.
 */
#include "services/fixture.h"

namespace services {
namespace {

using State = platform::Transaction::State;

TEST(Store, ATransactionIsFinishedUnlessItStillAwaitsItsCredit) {
  Phone phone;
  // These values are missing from the server's reply below, so the later checks show that a reply
  // with only an inventory leaves the rest of the user record alone.
  phone.services.session.edit([](core::UserRecord& user) {
    user.lives_awarded_at = platform::fromEpoch(5);
    user.redeems = {"invited_5"};
    user.solo_rounds = 7;
  });
  phone.services.iap.initialize();
  const auto buy = [&](State outcome) {
    phone.device.store.outcome = outcome;
    phone.services.iap.purchase({"b.tier1"}, {});
    phone.advance(1s);
  };
  buy(State::Cancelled);
  EXPECT_FALSE(phone.isWaiting());
  buy(State::Failed);
  EXPECT_THAT(phone.device.store.unfinished, IsEmpty());

  buy(State::Purchased);
  phone.reply("purchases/brambits", R"({"inventory":{"brambits":600}})");
  EXPECT_THAT(phone.device.store.unfinished, IsEmpty());
  EXPECT_EQ(phone.user().inventory.brambits, 600);
  EXPECT_EQ(phone.user().lives_awarded_at, platform::fromEpoch(5));
  EXPECT_EQ(phone.user().redeems.size(), 1);
  EXPECT_EQ(phone.user().solo_rounds, 7);
  EXPECT_EQ(phone.services.achievements.GetStoredUnlocks(0), "grp.BA.Generous,");

  // An answer without an inventory credits nothing, so the transaction must stay unfinished in the
  // store.
  buy(State::Purchased);
  phone.reply("purchases/brambits", "{}");
  EXPECT_EQ(phone.device.store.unfinished.size(), 1);
}

TEST(Store, TheHostedListIsKeptForThreeHours) {
  Phone phone({.device = support::DeviceKind::Android});
  Texts ids;
  const auto load = [&] {
    phone.services.iap.loadProducts([&](const Iap::Products& products) {
      for (const auto& product : products) ids.push_back(product.productIdentifier);
    });
    // Only a load that finds no fresh list opens a request. The first load sends one, the second
    // uses the kept list and the third, three hours later, sends again: two requests, but three
    // ids collected.
    if (phone.http.isOpen("android_iaps.json")) phone.reply("android_iaps.json", R"([{"productIdentifier":".tier1"}])");
  };
  load();
  load();
  phone.device.clock.sinceEpoch += 3h;
  load();
  EXPECT_EQ(phone.http.sent.size(), 2);
  EXPECT_EQ(ids, Texts(3, phone.ui().config.bundle_id + ".tier1"));
}

TEST(Achievements, EarnedOnesComeFirstAndHiddenOnesOnlyWhenEarned) {
  Phone phone;
  // This unlock exists only on the phone, while level 3 comes from the list passed in; both must
  // precede the unearned entries. With false as the second argument the stored unlock does not
  // count.
  phone.services.achievements.StoreUnlock(achievement::kMaxed);
  const auto own = phone.services.achievements.GetAchievementData({"grp.BA.L3"}, true);
  ASSERT_EQ(own.size(), 19);
  EXPECT_EQ(own[0].title, "Maxed");
  EXPECT_EQ(own[1].description, "Reached Level 3 in Bramblix");
  EXPECT_FALSE(own[2].earned);
  EXPECT_FALSE(phone.services.achievements.GetAchievementData({}, false).front().earned);
}

TEST(Prompts, ComeAtTheirVisitsUntilThePlayerHasDecided) {
  Phone phone;
  // Returns the number of the visit that raised an alert, or 0 if 60 visits raised none. The limit
  // must stay above the longest interval checked, which is 50.
  const auto visitsUntilAsked = [&](const std::function<void()>& visit, const std::string& button) {
    for (int visits = 1; visits <= 60; ++visits) {
      visit();
      if (phone.alertMessage().empty()) continue;
      phone.answer(button);
      phone.advance(20ms);
      return visits;
    }
    return 0;
  };
  const auto rate = [&] { phone.services.rateMe.rateMe(); };
  // Answering "later" starts the count again, so the second alert also takes 50 visits. After the
  // other button no alert follows, hence 0.
  EXPECT_EQ(visitsUntilAsked(rate, core::t("alert.rate_me_later_button")), 50);
  EXPECT_EQ(visitsUntilAsked(rate, core::t("alert.rate_me_sure_button")), 50);
  EXPECT_EQ(visitsUntilAsked(rate, ""), 0);
  EXPECT_EQ(phone.device.system.ratePopups.size(), 1);

  const auto promote = [&] { phone.services.ads.promoteVellumix(); };
  EXPECT_EQ(visitsUntilAsked(promote, "Later"), 11);
  EXPECT_EQ(visitsUntilAsked(promote, "No"), 11);
  EXPECT_EQ(visitsUntilAsked(promote, ""), 0);
}

TEST(Ads, EverySecondLeaveShowsOneAndSoDoesTheFirstAfterFiveMinutes) {
  for (const auto edition : {core::Edition::Free, core::Edition::Paid}) {
    Phone phone({.edition = edition});
    std::string shown;
    // The third and fifth calls show an ad. The sixth would be skipped by that rhythm, but 301
    // seconds is just over five minutes, so it shows one too.
    for (const auto pause : {0s, 0s, 0s, 0s, 0s, 301s}) {
      phone.device.clock.sinceEpoch += pause;
      shown += phone.services.ads.shouldShowAd() ? "A" : ".";
      phone.advance(1s);
    }
    EXPECT_EQ(shown, edition == core::Edition::Free ? "..A.AA" : "......");
  }
}

TEST(Ads, TheBannerShowsOnTheGamesListOnly) {
  Phone phone({.edition = core::Edition::Free});
  Advertising& ads = phone.services.ads;
  ads.startBannerAd(50);
  phone.advance(1s);
  EXPECT_EQ(phone.device.ads.bannerShown, (Rect{0, 518, 320, 50}));

  ads.hideBannerAd();
  phone.scenes.gotoScene(core::scene::kMatch);
  // Setting the flag by hand leaves the scene as the only thing that can hold the banner back.
  ads.canShowBanner = true;
  ads.showBannerAd();
  EXPECT_FALSE(phone.device.ads.bannerShown);
}

TEST(Reminders, EachScheduleReplacesTheSixteen) {
  Phone phone;
  phone.services.localNotifications.Schedule();
  // The second call must replace the first set: 16 reminders remain, not 32, and the last is due
  // 60 days from now.
  phone.services.localNotifications.Schedule();
  ASSERT_EQ(phone.device.notifications.scheduled.size(), 16);
  EXPECT_EQ(phone.device.notifications.scheduled.back().due, phone.device.clock.now() + 60 * 24h);
}

}  // namespace
}  // namespace services
