/*
 * Plays whole matches between two clients and checks scores, lives, badges and scene changes on
 * both sides, including lost requests, late replies, a second device and a restarted server. Each
 * test gets its world and its two players, already at their match, from Rivals, whose arguments
 * choose device and edition. Play goes through the screen by way of the shared steps, and the
 * outcome is read from the screen, the stored match, the stock or the requests sent. Many tests
 * hold back or drop replies, so the order of their steps and the time between them is part of what
 * they check.
 */
#include <map>

#include "base/form.h"
#include "journeys/rivals.h"
#include "services/services.h"
#include "ui/signs.h"

namespace journeys {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kCrown = "badges/winner/winner_*";

// A player's own side is on the left, so a crown there means that this player won. The picture
// must be found exactly once. None or several give false, which is why a crown on the other side
// needs a separate check that it is there at all.
bool isOnTheLeft(Client& player, std::string_view picture) {
  const auto found = player.findPictures(picture);
  return found.size() == 1 && found.front()->stageBounds().center().x < player.ui().device.centerX;
}

// Counts every attempt, so a start that is repeated after a loss adds one each time.
std::size_t startsSentBy(Client& player) {
  return player.device.http.sentTo("/round_started").size();
}

// Returns at once if any start was sent earlier in the test.
void waitUntilStartIsSent(Client& player) {
  waitUntil(player, [&] { return startsSentBy(player) > 0; });
}

TEST(Match, IsWonOverThreeRoundsAndOnlyTheFreeEditionPaysLives) {
  // The first player has the default edition and the second the free one, so the two can be
  // compared on lives.
  auto [world, alice, bob] = Rivals({}, kFree);
  EXPECT_TRUE(alice.sees("you have unlimited lives"));
  EXPECT_TRUE(bob.sees("one life will be used"));

  beginRound(alice);
  for (int i = 0; i < 3; ++i) makeLine(alice);
  world.skip(2min);
  waitToSee(alice, "Round Score:");
  alice.advance(1s);
  press(alice, "header/close_btn");
  waitFor(alice, scene::kMatch);
  const std::string first = std::to_string(matchOf(alice).my_rounds.at(0).result);
  EXPECT_NE(first, "0");
  EXPECT_TRUE(alice.sees("Not yet started"));
  // A result stays hidden from the opponent until he has played the round too.
  EXPECT_FALSE(bob.seesText(first));

  beginRound(bob);
  EXPECT_TRUE(alice.sees("Playing now"));
  quitRound(bob);
  EXPECT_EQ(bob.findTexts(first).size(), 2);
  EXPECT_TRUE(isOnTheLeft(alice, "badges/won"));
  EXPECT_TRUE(alice.sees("PLAY ROUND 2 You. Are. First."));

  for (int round = 2; round <= 3; ++round) {
    // Bob makes no line and alice makes one, so she takes these rounds as she took the first. That
    // gives her three won badges.
    playRound(bob);
    EXPECT_TRUE(alice.sees("Opponent has played"));
    playRound(alice, 1);
  }
  EXPECT_TRUE(isOnTheLeft(alice, kCrown));
  EXPECT_TRUE(bob.seesPicture(kCrown) && !isOnTheLeft(bob, kCrown));
  EXPECT_EQ(bob.findPictures("badges/won").size(), 3);
  EXPECT_TRUE(bob.sees("TOTAL Tiles removed 0 • "));
  EXPECT_FALSE(bob.seesPicture("score/resign_btn") || bob.sees("Brambits"));
  EXPECT_EQ(stockOf(alice).lives, 5);
  // Three rounds at one life each take bob from 5 to 2, while alice keeps her 5.
  EXPECT_EQ(stockOf(bob).lives, 2);
}

TEST(Match, ANewcomersFirstRoundOffersEveryTool) {
  auto [world, alice, bob] = Rivals();
  beginRound(alice);
  std::string badges;
  for (engine::Node* badge : alice.findPictures("badges/03_1")) {
    // The cast relies on each picture found being the direct child of a digit badge. Joined
    // together, the five values 4, 4, 2, 3 and 1 give "44231".
    badges += std::to_string(static_cast<uix::DigitBadge*>(badge->parent())->getValue());
  }
  EXPECT_EQ(badges, "44231");
  quitRound(alice);
  EXPECT_THAT(base::Form::parse(alice.device.http.sentTo("/turn").at(0).body).get("achievements").value(),
              Not(HasSubstr("grp.BA.Cheater")));
}

TEST(Match, EndsInATieOverANetworkThatLosesEveryRequestAndThenItsReply) {
  auto [world, alice, bob] = Rivals(kFree, kFree);
  std::map<std::string, int> attempts;
  // Decides the fate of each request by its idempotency key, so all attempts at one action are
  // counted together. The first never arrives, the second arrives but its reply is lost, and the
  // third goes through. Requests without a key pass untouched, and a fourth attempt would throw,
  // as the table has three entries. Since the second attempt has already taken effect, the third
  // must not do so again.
  world.network = [&](const platform::HttpRequest& request) {
    constexpr std::array kLosses{Fate::Loss::Request, Fate::Loss::Reply, Fate::Loss::None};
    const auto key = std::ranges::find(request.headers, "Idempotency-Key", [](const auto& h) { return h.first; });
    return key == request.headers.end() ? Fate{} : Fate{.loss = kLosses.at(attempts[key->second]++)};
  };
  // The indicator stays up while attempts are being repeated, so its end marks the end of the
  // action.
  const auto awaitReply = [](Client& player) {
    waitUntil(player, [&] { return !player.device.native.indicatorShown; });
  };

  press(alice, "score/chat_btn");
  answerAlert(alice, "YES");
  awaitReply(alice);
  say(alice, "Good luck!");
  awaitReply(alice);
  press(alice, "modals/close_btn");
  for (int round = 1; round <= 3; ++round) {
    playRound(alice);
    playRound(bob);
  }

  // Three rounds with three attempts each make nine starts, yet only three lives are gone (5 - 3 =
  // 2), so no repeated start was charged twice.
  for (Client* player : {&alice, &bob}) {
    EXPECT_EQ(player->findPictures("score/tied_badge").size(), 2);
    EXPECT_FALSE(player->seesPicture(kCrown) || player->seesPicture("badges/won"));
    EXPECT_EQ(stockOf(*player).lives, 2);
    EXPECT_EQ(startsSentBy(*player), 9);
  }
  // The chat is the one thing that alice has done and bob has not, so the difference of 3 is its
  // price, taken once in spite of the repeats.
  EXPECT_EQ(stockOf(alice).brambits, stockOf(bob).brambits - 3);
  press(bob, "score/chat_btn");
  awaitReply(bob);
  EXPECT_EQ(bob.findTexts("Good luck!").size(), 1);
}

TEST(Match, IsResignedAndPlayedAgain) {
  auto [world, alice, bob] = Rivals();
  playRound(bob, 1);
  press(alice, "score/resign_btn");
  EXPECT_EQ(alice.device.native.alert()->givingUp, 0U);
  answerAlert(alice, "Cancel");
  EXPECT_TRUE(alice.sees("START GAME"));

  // Bob's question is already open when alice resigns. His answer then comes too late and must not
  // be sent, or he would resign a match he has won.
  press(bob, "score/resign_btn");
  resign(alice);
  answerAlert(bob, "Resign");
  EXPECT_THAT(bob.device.http.sentTo("/resign"), testing::IsEmpty()) << "he had won by then";
  EXPECT_TRUE(isOnTheLeft(alice, "score/resigned_badge"));
  EXPECT_TRUE(isOnTheLeft(bob, kCrown));
  EXPECT_EQ(alice.findTexts(std::to_string(matchOf(bob).my_rounds.at(0).result)).size(), 2);

  tapAndWait(alice, "REINVITE");
  leaveMatch(alice);
  alice.tap("Finished");
  // Coming back through the list checks that the match remembers its rematch, so the second tap on
  // the button sends nothing.
  openMatch(alice, "Bobby");
  tapAndWait(alice, "REINVITE");
  EXPECT_EQ(alice.device.http.sentTo("invitations/create").size(), 2) << "the first match's, and one more";

  leaveMatch(bob);
  bob.tap("Invitations");
  tapAndWait(bob, "Alice");
  bob.tap("Your turn");
  openMatch(bob, "Alice");
  EXPECT_TRUE(bob.sees("START GAME"));
}

TEST(Match, AnAbandonedRoundIsTerminated) {
  auto [world, alice, bob] = Rivals();
  playRound(bob, 1);
  beginRound(alice);
  // Quitting the app in the middle of a round leaves the round started but without a result.
  alice.quit();
  alice.launch();
  waitFor(alice, scene::kGames);
  alice.advance(500ms);
  openMatch(alice, "Bobby");
  EXPECT_TRUE(alice.sees("Playing now ? Has finished the round"));

  press(alice, "menu/info_btn");
  answerAlert(alice, "Terminate round");
  waitToSee(alice, "Round Ended!");
  EXPECT_EQ(matchOf(alice).my_rounds.at(0).result, 0);
  EXPECT_TRUE(alice.sees("PLAY ROUND 2"));
  // Bob had finished round 1, so ending alice's with 0 completes it and opens the next one for
  // both.
  EXPECT_TRUE(bob.sees("PLAY ROUND 2"));
}

TEST(Match, SendsOneStartHoweverOftenTheButtonIsTapped) {
  auto [world, alice, bob] = Rivals(kFree);
  // The reply takes 400 ms and a tap comes every 300 ms, so the second tap falls while the first
  // request is still open.
  disturb(world, "/round_started", {.delay = 400ms});
  while (alice.scene() == scene::kMatch) {
    // Any poll's reply takes the indicator away.
    alice.device.native.indicatorShown = false;
    alice.tap("START GAME");
    alice.advance(300ms);
  }
  EXPECT_EQ(startsSentBy(alice), 1);
  EXPECT_EQ(stockOf(alice).lives, 4);
}

TEST(Match, ARefusedStartStaysDimmedButOneThatMadeNoSenseDoesNot) {
  auto [world, alice, bob] = Rivals();
  // With no peer, each start waits for a reply written by the test.
  alice.device.http.peer = nullptr;
  // The lambdas capture `alice` under another name, because clang-tidy cannot capture a structured binding.
  const auto startButtonAlpha = [&player = alice] {
    float alpha = 1;
    // Multiplies the alpha up through all ancestors, because the dimming may be set on a node
    // above the text. A parent at 0.5 with everything else at 1 gives 0.5.
    for (const engine::Node* node = player.findTexts("START GAME").at(0); node; node = node->parent()) {
      alpha *= node->alpha;
    }
    return alpha;
  };

  alice.tap("START GAME");
  waitUntilStartIsSent(alice);
  alice.device.http.reply("/round_started", R"({"error": "Not now."})");
  waitToSee(alice, "Not now.");
  EXPECT_FLOAT_EQ(startButtonAlpha(), 0.5F);

  // The dimmed button still works, as the second request shows. An answer that cannot be read then
  // brings back full opacity, since it says nothing about the match.
  alice.tap("START GAME");
  waitUntil(alice, [&player = alice] { return startsSentBy(player) == 2; });
  alice.device.http.reply("/round_started", "<html>Bad Gateway</html>");
  alice.advance(1100ms);
  EXPECT_FLOAT_EQ(startButtonAlpha(), 1);
  EXPECT_TRUE(alice.isOn(scene::kMatch));
}

TEST(Match, TheWayBackWaitsForTheRoundThatIsStarting) {
  auto [world, alice, bob] = Rivals(kFree, kFree);
  disturb(world, "/round_started", {.delay = 1s});
  alice.tap("START GAME");
  waitUntilStartIsSent(alice);
  // The way back is tried at two moments: while the request is on its way, and after the life has
  // been spent but before the round opens. Leaving at the second would cost a life for nothing.
  alice.pressBack();
  waitUntil(alice, [&player = alice] { return player.device.mixer.timesPlayed("LifeSpent") == 1; });
  alice.tapPicture("header/back_btn");
  alice.pressBack();
  waitFor(alice, scene::kRound);
  EXPECT_EQ(stockOf(alice).lives, 4);

  alice.advance(3s);
  quitRound(alice);
  playRound(bob);
  alice.tap("PLAY ROUND 2");
  waitUntilStartIsSent(alice);
  alice.pressBack();
  waitFor(alice, scene::kRound);
  EXPECT_TRUE(alice.sees("Round 2"));
}

TEST(Match, AStartThatComesTooLateOpensNoRoundOfAMatchThatHasEnded) {
  auto [world, alice, bob] = Rivals();
  disturb(world, "/round_started", {.delay = 1s});
  // Opens the question early, so that a single answer later sends the resignation at the right
  // moment.
  press(alice, "score/resign_btn");
  bob.tap("START GAME");
  waitUntilStartIsSent(bob);
  // By now the delayed reply has arrived, but the round has not opened yet. Alice resigns in this
  // gap, and bob must stay at the match, which he has won.
  bob.advance(1100ms);
  alice.answer("Resign");
  bob.advance(5s);
  EXPECT_TRUE(bob.isOn(scene::kMatch));
  EXPECT_TRUE(isOnTheLeft(bob, kCrown));
}

TEST(Match, AStartThatThePlayerGivesUpOnNoLongerHoldsHimBack) {
  auto [world, alice, bob] = Rivals(kFree);
  disturb(world, "/round_started", {.loss = Fate::Loss::Reply});
  alice.tap("START GAME");
  // Giving up on the repeat also has to lift the block on the back key that holds while a start is
  // pending.
  answerAlert(alice, "Cancel");
  alice.pressBack();
  waitFor(alice, scene::kGames);
}

TEST(Match, TheBackKeyInARoundAsksBeforeItQuits) {
  auto [world, alice, bob] = Rivals({}, {.device = DeviceKind::Android, .edition = core::Edition::Free});
  beginRound(bob);
  makeLine(bob);
  bob.pressBack();
  // A second press while the question is open must not queue another one, so after the answer no
  // alert may be left.
  bob.pressBack();
  answerAlert(bob, "Cancel");
  bob.advance(1s);
  EXPECT_EQ(bob.alertMessage(), "");
  EXPECT_TRUE(bob.isOn(scene::kRound));

  bob.pressBack();
  EXPECT_EQ(answerAlert(bob, "Yup, Quit!"), "Are you sure you wan't to quit the round?");
  waitToSee(bob, "Round Score:");
  EXPECT_NE(matchOf(bob).my_rounds.at(0).result, 0);
  EXPECT_EQ(stockOf(bob).lives, 4);
}

TEST(Match, ARoundThatEndsOfflineIsLeftWithTheBackKeyAndEndedLater) {
  auto [world, alice, bob] = Rivals({}, {.device = DeviceKind::Android, .edition = core::Edition::Free});
  beginRound(bob);
  makeLine(bob);
  disturb(world, "/turn", {.loss = Fate::Loss::Request});
  bob.advance(60s);
  // Stops the attempts to send the result. The back key then leaves the round although the server
  // still counts it as running.
  answerAlert(bob, "Cancel");
  bob.pressBack();
  waitFor(bob, scene::kGames);

  disturb(world, "/turn", {});
  openMatch(bob, "Alice");
  press(bob, "menu/info_btn");
  answerAlert(bob, "Terminate round");
  waitToSee(bob, "Round Ended!");
  // The line made offline is lost, as its result never reached the server. Terminating the round
  // costs no further life.
  EXPECT_EQ(matchOf(bob).my_rounds.at(0).result, 0);
  EXPECT_EQ(stockOf(bob).lives, 4);
}

TEST(Match, CatchesUpWithWhatThePlayerDidOnAnotherDevice) {
  auto [world, alice, bob] = Rivals();
  Client& tablet = secondDevice(world, "Alice", {.device = DeviceKind::Tablet});
  openMatch(tablet, "Bobby");
  playRound(tablet);
  // The first device still offers a start for a round that was played on the tablet. The tap must
  // bring it up to date instead of opening the round again.
  alice.tap("START GAME");
  waitToSee(alice, "This game has moved on");
  EXPECT_TRUE(alice.sees("Not yet started"));

  resign(tablet);
  leaveMatch(tablet);
  tablet.tap("Finished");
  press(tablet, "menu/delete_small_btn");
  // Resuming makes the first device ask for news, and so it finds out that its open match is gone.
  alice.suspend();
  alice.resume();
  waitToSee(alice, "This game has been deleted.");
  waitFor(alice, scene::kGames);
}

TEST(Match, ShowsAMoveWhoseNoticeWasLostWithTheServer) {
  auto [world, alice, bob] = Rivals();
  playRound(alice);
  disturb(world, "subscribe", {.loss = Fate::Loss::Reply});
  world.advance(30s);
  playRound(bob);
  // Makes sure that bob's move was really missed. Otherwise the check after the restart would
  // prove nothing.
  ASSERT_TRUE(alice.sees("Not yet started"));

  world.stopServer();
  world.advance(40s);
  world.startServer();
  disturb(world, "subscribe", {});
  // Bob does nothing more, so the change must come from catching up when the connection is made
  // again.
  waitToSee(alice, "PLAY ROUND 2");
}

TEST(Match, APollReplyDuringARoundIsStoredAndLeavesTheRoundAlone) {
  auto [world, alice, bob] = Rivals();
  disturb(world, "games_and_invitations", {.delay = 8s});
  // Asks for news just before the round begins. The reply takes 8 seconds and so comes in while
  // alice is playing, within the 12 seconds below.
  alice.suspend();
  alice.resume();
  beginRound(alice);
  resign(bob);
  alice.advance(12s);
  EXPECT_TRUE(alice.services().db.GetGame(alice.user().id, matchOf(alice).id)->hasEnded());

  makeLine(alice);
  EXPECT_TRUE(alice.sees("Round 1"));
  press(alice, "game/quit_btn");
  answerAlert(alice, "Yup, Quit!");
  // A second alert follows the question about quitting, and from there the way leads to the list,
  // as the match is already over.
  answerAlert(alice);
  EXPECT_THAT(alice.device.http.sentTo("/turn").at(0).body, HasSubstr("&round=1&"));
  waitFor(alice, scene::kGames);
}

TEST(Match, ShowsWhatAPollBroughtWhileTheScreenFadedIn) {
  auto [world, alice, bob] = Rivals();
  leaveMatch(alice);
  // Delays the poll's reply so that it falls together with the opening of the match, which must
  // not go on showing the old state.
  disturb(world, "games_and_invitations", {.delay = 200ms});
  press(bob, "score/resign_btn");
  bob.answer("Resign");
  alice.advance(200ms);
  openMatch(alice, "Bobby");
  EXPECT_TRUE(isOnTheLeft(alice, kCrown));
}

TEST(Match, TheStarMakesTheOpponentAFriendAndBackAgain) {
  auto [world, alice, bob] = Rivals();
  press(alice, "badges/friend_1");
  leaveMatch(alice);
  // Read from storage after leaving, so the friendship is kept beyond the match's scene. The other
  // star on reopening depends on it.
  EXPECT_EQ(alice.services().friends.Get(alice.user().id).at(0).name, "Bobby");

  openMatch(alice, "Bobby");
  press(alice, "badges/friend_2");
  EXPECT_TRUE(alice.seesPicture("badges/friend_1"));
  EXPECT_TRUE(alice.services().friends.Get(alice.user().id).empty());
}

TEST(Match, IsBraggedAboutOnBothNetworks) {
  auto [world, alice, bob] = Rivals({}, {.device = DeviceKind::Android});
  resign(bob);
  alice.useSocialName("Ada Pebble");

  // The popup is closed without sending, so the achievement for sharing must stay locked until the
  // second network's post goes out.
  alice.device.native.sharesAreSent = false;
  tapAndWait(alice, "Twitter");
  EXPECT_THAT(alice.device.native.shared.at(0).message, HasSubstr("Alice just WON against Bobby"));
  EXPECT_TRUE(std::filesystem::exists(alice.device.native.shared.at(0).image));
  EXPECT_THAT(alice.device.gameNetwork.unlocked, testing::Not(Contains("grp.BA.Promoter")));

  tapAndWait(alice, "Facebook");
  waitToSee(alice, "Facebook message posted!");
  // The text gives the player's user name and not the name used on the social network, since
  // others need the former to send a challenge.
  EXPECT_EQ(alice.device.socialNetwork.dialogsShown.at(0).second.get("description"),
            "I WON against Bobby. Challenge me if you dare! My username is \"Alice\".");
  EXPECT_THAT(alice.device.gameNetwork.unlocked, Contains("grp.BA.Promoter"));

  tapAndWait(bob, "Twitter");
  EXPECT_THAT(bob.device.native.shown(support::FakeControl::Kind::WebView).at(0)->content,
              HasSubstr("intent/tweet?text=" + base::urlEscape("Bobby just played a game against Alice")));
  // The web page reports no outcome, so closing it is enough to unlock the achievement.
  press(bob, "modals/close_btn");
  EXPECT_THAT(bob.services().achievements.GetStoredUnlocks(0), HasSubstr("grp.BA.Promoter"));
}

TEST(Match, LeadsThroughAnAdEverySecondTimeOrAfterFiveMinutesButNeverInThePaidEdition) {
  auto [world, alice, bob] = Rivals({}, kFree);
  // Writes one character for each time the match is left: A if the number of fullscreen ads grew,
  // a dash if not.
  const auto adsOnLeaving = [](Client& player, const std::string& opponent, int times) {
    std::string ads;
    for (int i = 0; i < times; ++i) {
      const int before = player.device.ads.fullscreensShown;
      leaveMatch(player);
      ads += player.device.ads.fullscreensShown > before ? "A" : "-";
      player.advance(2s);
      openMatch(player, opponent);
    }
    return ads;
  };
  // The first two returns are free of ads, then every second one has one. After the fifth a dash
  // would be next, but 301 seconds have passed, so an ad comes first and the dash follows.
  EXPECT_EQ(adsOnLeaving(bob, "Alice", 5), "--A-A");
  world.skip(301s);
  EXPECT_EQ(adsOnLeaving(bob, "Alice", 2), "A-");
  EXPECT_EQ(adsOnLeaving(alice, "Bobby", 3), "---");
  EXPECT_EQ(alice.device.ads.sessions, 0);
}

}  // namespace
}  // namespace journeys
