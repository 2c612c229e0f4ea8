/*
 * Exercises text, input fields, notifications, badges, clips, the currency bar, the banner and the
 * leaderboard, mostly through what is visible on the stage. Input fields are reached through the
 * fake native controls, which are looked up by the text they show. Some widgets also read or
 * change ui().state, which outlives them, so a value left by one step matters to the next. The
 * expected texts include spaces and dots that the widgets add, because findTexts compares whole
 * texts.
 */
#include "ui/animations.h"
#include "ui/currency_bar.h"
#include "ui/fixture.h"
#include "ui/free_lives_banner.h"
#include "ui/leaderboards.h"
#include "ui/shade.h"
#include "ui/signs.h"
#include "ui/text.h"
#include "ui/text_field.h"

namespace uix {
namespace {

using Widgets = WidgetTest;

TEST_F(Widgets, LinesWrapByBytes) {
  EXPECT_EQ(wrapLines("Get more coins", 10), (Log{"Get more", "coins"}));
  // A word longer than the limit gets a line of its own uncut, the double space inside a line
  // stays, and an empty line is kept.
  EXPECT_EQ(wrapLines("a  b unbreakable c\n\nd", 4), (Log{"a  b", "unbreakable", "c", "", "d"}));
  // In UTF-8 é takes two bytes, so "é a" has four and breaks at a limit of 3 although it shows
  // three characters.
  EXPECT_EQ(wrapLines("é a", 3), (Log{"é", "a"}));

  newWrappedText(ui(), root(), {.string = "one\n\ntwo", .fontSize = 10, .lineHeight = 1.5, .position = kMiddle});
  // Each line is 10 * 1.5 = 15 points high and "two" is the third line, after the empty one, hence
  // 30.
  EXPECT_FLOAT_EQ(findTexts("two").at(0)->stageBounds().y, kMiddle.y + 30);
}

TEST_F(Widgets, AFieldKeepsATextThatEqualsItsPlaceholder) {
  auto& field = newTextField(
      ui(), root(), {.text = "Password", .isSecure = true, .onEnded = note("ended"), .onSubmit = note("submitted")});
  advance(0ms);
  support::FakeControl& control = device.native.field("Password");
  // The placeholder stays readable even in a secure field; masking starts with typed text.
  EXPECT_FALSE(control.isMasked);

  type("Password", "Password");
  device.native.pressReturn();
  EXPECT_EQ(log, (Log{"ended", "submitted"}));
  // Editing again must not take the typed word for the placeholder and clear it.
  control.report(platform::EditPhase::Began);
  EXPECT_EQ(control.content, "Password");
  EXPECT_EQ(field.text(), "Password");
  EXPECT_TRUE(control.isMasked);
  EXPECT_EQ(control.color, kBlack);
}

TEST_F(Widgets, AFieldShowsItsPlaceholderAgainWhenLeftEmptyOrReset) {
  auto& field = newTextField(ui(), root(), {.text = "Name"});
  type("Name", "");
  device.native.hideKeyboard();
  EXPECT_TRUE(field.isEmpty());
  // Finds the field by "Name", which works only because the placeholder came back after the empty
  // entry.
  type("Name", "Ada");
  field.reset();
  EXPECT_TRUE(field.isEmpty());
  EXPECT_EQ(device.native.field("Name").color, Color::grey(180));
}

TEST_F(Widgets, NotificationsTakeTurns) {
  newNotification(ui(), "First", NotificationKind::Error, NotificationSound::None);
  newNotification(ui(), "Second", NotificationKind::Success, NotificationSound::Chat);
  advance(2850ms);
  EXPECT_EQ(texts(), Log{"First"});
  EXPECT_TRUE(seesPicture("notifications/notification_error"));
  // At 3200ms the first has gone and the second shows; by 6100ms the stage is empty. The first was
  // given no sound, so only the chat sound is recorded.
  advance(350ms);
  EXPECT_EQ(texts(), Log{"Second"});
  advance(2900ms);
  EXPECT_TRUE(root().children().empty());
  EXPECT_EQ(device.mixer.played, Log{"ChatMessage"});
}

TEST_F(Widgets, OneTouchClosesOneNotificationEvenOverALaterDialog) {
  for (const char* text : {"First", "Second", "Third"}) newNotification(ui(), text);
  newShade(ui(), root());
  advance(200ms);
  press(findTexts("First").at(0)->stageBounds().center());
  advance(200ms);
  release();
  // 3000ms in all. If the release had closed another notification as well, "Third" would be
  // showing here.
  advance(2600ms);
  EXPECT_EQ(texts(), Log{"Second"});
}

TEST_F(Widgets, ADigitBadgeWidensAtThreeDigitsAndStopsAtZero) {
  auto& badge = newDigitBadge(ui(), root(), 100, kMiddle);
  EXPECT_TRUE(seesPicture("badges/03_2"));
  // From 100 to 99 the badge goes back to the narrower picture.
  badge.decrease();
  EXPECT_TRUE(seesPicture("badges/03_1") && seesText("99"));
  badge.setValue(0);
  badge.decrease();
  EXPECT_TRUE(seesText("0"));
}

TEST_F(Widgets, CoinsAndEyesRestBetweenTheirClips) {
  const auto& heart = newHeart(ui(), root());
  const auto& eyes = newBlinkingEyes(ui(), root(), kMiddle);
  int blinks = 0;
  for (auto time = 0ms; time < 20s; time += 160ms) {
    // A cycle lasts 4s: three seconds off, then one on. The loop samples five cycles at steps of
    // 160ms.
    EXPECT_EQ(heart.clipName(), time % 4s < 3s ? "off" : "on");
    // Counts samples that fall within a blink, not blinks, so a long one may count twice; hence
    // the range below.
    blinks += eyes.clipName() == "blink" ? 1 : 0;
    advance(160ms);
  }
  EXPECT_THAT(blinks, testing::AllOf(testing::Ge(3), testing::Le(10)));
}

TEST(CurrencyBar, ShowsTheStockAgainWhenTheShopCloses) {
  for (const auto edition : {core::Edition::Paid, core::Edition::Free}) {
    support::Sandbox phone({.edition = edition});
    auto& user = phone.ui().state.user.emplace();
    Action closeShop;
    auto& bar = newBBar(phone.ui(), phone.root(),
                        {.position = {160, 240}, .onGetMore = [&](Action onClose) { closeShop = std::move(onClose); }});
    phone.tap("BRAMBITS &");
    // The stock changes while the shop is open, and the bar shows it once the callback it handed
    // to onGetMore runs. The paid edition shows ∞ whatever the number of lives.
    user.inventory = {.lives = 7, .brambits = 1250};
    closeShop();
    EXPECT_TRUE(phone.seesText("1250"));
    EXPECT_TRUE(phone.seesText(edition == core::Edition::Paid ? "∞" : "7"));

    bar.remove();
    phone.advance(0ms);
    // The shop may close after its bar is gone, so the callback has to cope with a removed bar.
    closeShop();
  }
}

TEST_F(Widgets, OnlyTheShadeDismissesTheFreeLivesBannerForGood) {
  for (const Point touched : {ui().device.center(), Point{10, 10}}) {
    // Holds in the second round too, because opening the shop from the middle of the banner leaves
    // the flag set. Only the touch at 10, 10, on the shade, clears it.
    EXPECT_TRUE(ui().state.can_show_free_lives_banner);
    newFreeLivesBanner(ui(), root(), {.onOpen = note("shop"), .showBannerAd = note("ad")});
    tapAt(touched);
    EXPECT_FALSE(seesPicture("free_lives.png"));
  }
  EXPECT_EQ(log, (Log{"shop", "ad"}));
  EXPECT_FALSE(ui().state.can_show_free_lives_banner);
}

TEST_F(Widgets, ALeaderboardShowsFiveRowsAndLightsTheOwnName) {
  constexpr Color kLight{255, 237, 168};
  ui().state.user.emplace().user_name = "Ada";
  std::vector<core::LeaderboardEntry> entries(8, {"900", "Bartholomew Jr"});
  // The lower score stays in second place, so the rows keep the order they are given.
  entries[1] = {"800", "Ada"};
  newLeaderboards(ui(), root(), {.scores = entries, .lightColor = kLight, .position = kMiddle});
  const auto colorOf = [this](const char* text) { return dynamic_cast<engine::Text&>(*findTexts(text).at(0)).color; };
  EXPECT_TRUE(seesText("2.  800") && seesText("5.  900"));
  EXPECT_FALSE(seesText("6.  900"));
  EXPECT_EQ(colorOf("Ada  "), kLight);
  // The name is cut to nine characters and three dots; both names end in two spaces.
  EXPECT_NE(colorOf("Bartholom...  "), kLight);
}

}  // namespace
}  // namespace uix
