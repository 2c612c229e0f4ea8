#include "journeys/rivals.h"

namespace journeys {
namespace {

using testing::HasSubstr;

constexpr std::string_view kUnreadOnButton = "badges/01";
constexpr std::string_view kUnreadOnRow = "badges/02";

TEST(Chat, ReachesTheOpponentWhereverTheyAreAndIsMarkedUntilRead) {
  auto [world, alice, bob] = Rivals();
  press(alice, "score/chat_btn");
  alice.tap("Send");
  EXPECT_EQ(answerAlert(alice), "You must write something...");

  say(alice, "Grüße & 100% luck");
  EXPECT_TRUE(alice.seesText("You") && alice.seesText("Grüße & 100% luck"));
  EXPECT_TRUE(bob.seesPicture(kUnreadOnButton));
  leaveMatch(bob);
  EXPECT_TRUE(bob.seesPicture(kUnreadOnRow));
  openMatch(bob, "Alice");
  EXPECT_TRUE(bob.seesPicture(kUnreadOnButton));

  const int chimes = bob.device.mixer.timesPlayed("ChatMessage");
  press(bob, "score/chat_btn");
  EXPECT_TRUE(bob.seesText("Grüße & 100% luck"));
  EXPECT_EQ(bob.device.mixer.timesPlayed("ChatMessage"), chimes);
  say(alice, "Still there?");
  EXPECT_EQ(bob.device.mixer.timesPlayed("ChatMessage"), chimes + 1);
  EXPECT_LT(bob.findTexts("Still there?").at(0)->stageBounds().y,
            bob.findTexts("Grüße & 100% luck").at(0)->stageBounds().y);

  press(bob, "modals/close_btn");
  EXPECT_FALSE(bob.seesPicture(kUnreadOnButton));
  leaveMatch(bob);
  EXPECT_FALSE(bob.seesPicture(kUnreadOnRow));

  Client& carol = registered(world, "Carol");
  startMatch(carol, bob);
  openMatch(bob, "Carol");
  say(alice, "Hello?");
  waitToSee(bob, " (in another game)");
  EXPECT_FALSE(bob.seesPicture(kUnreadOnButton));
  leaveMatch(bob);
  EXPECT_TRUE(bob.seesPicture(kUnreadOnRow));
}

TEST(Chat, CostsThreeBrambitsOnceAMatchInTheFreeEdition) {
  auto [world, alice, bob] = Rivals(kFree, kFree);
  tapAndWait(bob, "TOOLS");
  for (int i = 0; i < 5; ++i) press(bob, "modals/stepper_plus");
  tapAndWait(bob, "OK!");
  press(bob, "modals/close_btn");
  press(bob, "score/chat_btn");
  EXPECT_THAT(answerAlert(bob, "Ok"), HasSubstr("You don't have enough Brambits"));

  press(alice, "score/chat_btn");
  answerAlert(alice, "No");
  EXPECT_FALSE(alice.seesText("Send"));
  press(alice, "score/chat_btn");
  answerAlert(alice, "YES");
  say(alice, "On me");
  press(alice, "modals/close_btn");
  EXPECT_TRUE(alice.sees("Brambits 97"));

  for (Client* player : {&alice, &bob}) {
    press(*player, "score/chat_btn");
    EXPECT_TRUE(player->seesText("On me"));
  }
  EXPECT_EQ(stockOf(alice).brambits, 97);
}

}  // namespace
}  // namespace journeys
