/*
 * Plays rounds on a simulated device and checks what the player sees and hears and what is sent to
 * the server. A Session enters a round with a board written as text, lets the tiles land, makes a
 * known move and quits. An online round posts its turn when it ends, and the result overlay
 * follows the server's reply, so a test that looks at the overlay first has to answer "/turn".
 * Time passes only as the tests move it, which lets them check just before and just after a limit.
 */
#include <gmock/gmock.h>

#include "support/round_sandbox.h"

namespace screens {
namespace {

using support::BoardText, support::DeviceKind;
using testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

// Swapping (8, 1) and (8, 6) makes one line, and two that cross.
const BoardText kOneLine{"R# B^", "Po G* G# G^ R* Go"};
// The last string is the bottom row, row 8. The swap brings Go to (8, 1), where it completes Go G*
// G# G^ along the row and, with Ro, Bo and Po above it, a column of four o.
const BoardText kTwoLines{"Ro", "Bo", "Po B# R^", "P# G* G# G^ R* Go"};
const BoardText kFull(8, "Go R* B# B# Go R* B# B#");

// Kept apart from testing::Test so that a test can build one for each device or case. RoundTest
// makes a fixture of it.
struct Session : support::RoundSandbox {
  using RoundSandbox::RoundSandbox;

  // Returns in the frame in which the clock starts.
  void start(const BoardText& rows) {
    enter(support::placementsOf(rows));
    // The wait grows with the number of rows: 1950 ms for the two of kOneLine, 3000 ms for the
    // eight of kFull.
    advance(1600ms + 175ms * rows.size());
  }

  void makeLines() {
    touch({8, 1});
    touch({8, 6});
  }

  void askToQuit() {
    advance(300ms);
    tapPicture("game/quit_btn");
  }

  void quit() {
    askToQuit();
    answer("Yup, Quit!");
    advance(frameTime);
  }

  // Ends an online round, and lets the overlay fade in.
  void finishWith(const base::Json& reply) {
    start(kOneLine);
    quit();
    // Quitting has posted the turn, and this answers it.
    device.http.reply("/turn", reply.dump());
    advance(500ms);
  }

  std::vector<platform::HttpRequest> turns() const { return device.http.sentTo("games/g1/turn"); }
  // Reads the first turn posted, even when more have followed.
  std::string posted(std::string_view field) const { return base::Form::parse(turns().at(0).body).get(field).value(); }
  std::string unlocks() const { return services().achievements.GetStoredUnlocks(0); }
  // Either sign is enough, so a test that expects no warning demands that both are absent.
  bool warns() { return board().timeBar().color() != game::TimeBar::orange || seesPicture("time_out_overlay.png"); }

  // From left to right.
  std::string badges() {
    std::string counts;
    for (engine::Node* badge : findPictures("badges/03_1")) {
      counts += std::to_string(static_cast<uix::DigitBadge*>(badge->parent())->getValue());
    }
    return counts;
  }

  bool isSilent() const {
    return std::all_of(device.mixer.channels.begin(), device.mixer.channels.end(),
                       [](const auto& channel) { return channel.sound.empty(); });
  }
};

struct RoundTest : testing::Test, Session {};

TEST_F(RoundTest, ASoloRoundLastsAMinuteAndStaysOnTheDevice) {
  game.practice_mode = true;
  start(kTwoLines);
  EXPECT_EQ(badges(), "44231");
  makeLines();
  advance(1500ms);
  EXPECT_FALSE(sees("You earned"));

  // With the 1.5 s above, the checks fall 60.5 s and 62.5 s after the start, and the overlay has
  // to come in between.
  advance(59s);
  EXPECT_FALSE(sees("Round Score:"));
  advance(2s);
  EXPECT_TRUE(seesPicture("round_practice.png") && seesText("400") && seesText("1:02"));
  EXPECT_FALSE(sees("Leaderboard"));
  EXPECT_THAT(turns(), IsEmpty());

  tapPicture("header/close_btn");
  EXPECT_EQ(scenes().currentName(), core::scene::kGames);
}

TEST_F(RoundTest, AnOnlineRoundUsesThePlayersToolsAndPostsWhatHappened) {
  game.status = 1;
  // One round is already stored, so this one is posted as round 2, and the reply brings the list
  // to two.
  game.my_rounds.resize(1);
  start(kTwoLines);
  EXPECT_TRUE(device.mixer.isPlaying("Music2"));
  EXPECT_EQ(badges(), "14231");
  makeLines();
  // Tapped while the move is still running, so no shuffle is used: the inventory posted below
  // holds one bomb and one More Time.
  tap("Shuffle");
  advance(2s);
  EXPECT_TRUE(sees("Hey! You earned 2 brambits!"));

  tap("Bomb!");
  EXPECT_TRUE(device.mixer.isPlaying("BombLoop"));
  touch({8, 6});
  EXPECT_FALSE(device.mixer.isPlaying("BombLoop"));
  advance(1s);
  tap("More Time");
  // The first tap used up the last one, so this changes nothing, and "times" stays at 1.
  tap("More Time");
  EXPECT_EQ(badges(), "14130");

  quit();
  EXPECT_EQ(posted("round"), "2");
  EXPECT_THAT(posted("data"), HasSubstr(R"("result":400)"));
  // Compared as parsed JSON, so the way the text is written does not matter.
  EXPECT_EQ(base::parseJson(posted("inventory")),
            core::toJson(core::RoundToolUsage{.bombs = 1, .times = 1, .brambits_earned = 2}));
  EXPECT_EQ(posted("achievements"), "grp.BA.Linked,");

  device.http.reply("/turn", turnReply(400).dump());
  advance(2500ms);
  EXPECT_TRUE(sees("Brambits earned"));
  EXPECT_THAT(ui().state.current_game->my_rounds, SizeIs(2));
}

TEST_F(RoundTest, APlayerWithoutToolsIsACheater) {
  // The tools are taken away before the round is entered. A tap on one then moves nothing on the
  // board but unlocks an achievement.
  services().session.edit([](core::UserRecord& user) { user.inventory = {}; });
  start(kOneLine);
  tap("Shuffle");
  EXPECT_FALSE(board().isSwapping());
  EXPECT_EQ(unlocks(), "grp.BA.Cheater,");
}

TEST_F(RoundTest, TheTurnWaitsForTheRunningMoveAndForTheCountUp) {
  // These four tiles are the whole board, and the swap makes a line of them, so the round ends
  // without a quit.
  start({"G* Go G# G^"});
  touch({8, 1});
  touch({8, 2});
  advance(2500ms);
  // Too late to count: the move is over, but the turn has not gone out yet, and the posted
  // inventory still says 0.
  tap("More Time");
  EXPECT_THAT(turns(), IsEmpty());
  advance(300ms);
  EXPECT_TRUE(seesText("5100"));
  EXPECT_THAT(posted("data"), HasSubstr(R"("result":5100)"));
  EXPECT_THAT(posted("inventory"), HasSubstr(R"("times":0)"));
}

TEST_F(RoundTest, TheBarWarnsOfTheLastSecondsUntilTimeIsAdded) {
  start(kOneLine);
  // Time spent suspended counts too. The checks fall about 49.4 s and 56.8 s into the round, on
  // either side of the start of the warning.
  suspendFor(49s);
  advance(400ms);
  EXPECT_FALSE(warns());
  suspendFor(7s);
  advance(400ms);
  EXPECT_TRUE(warns());

  tap("More Time");
  advance(200ms);
  EXPECT_FALSE(warns());
  // About 69 s after the start the round still runs, though without the added time it would have
  // ended after a minute. One more second ends it.
  advance(12s);
  EXPECT_THAT(turns(), IsEmpty());
  advance(1s);
  EXPECT_THAT(turns(), SizeIs(1));
}

TEST(RoundClock, RestsItsWarningForASecondWhenTimeIsAddedToTheLastFive) {
  support::BoardSandbox player;
  player.start(kFull);
  RoundClock clock(player.board());
  clock.start();
  const auto glowsAt = [&](std::chrono::seconds left) {
    // Shifts the device's time so that exactly the wanted time is left: with 60 s left, asking for
    // 10 moves it 50 s on. If less is left than asked for, it moves back.
    player.device.clock.sinceEpoch += clock.left() - left;
    clock.check();
    player.advance(400ms);
    return player.seesPicture("time_out_overlay.png");
  };
  EXPECT_FALSE(glowsAt(10s));
  EXPECT_TRUE(glowsAt(4s));
  // Added with less than 5 s left, so the warning rests: it is off at 8 s but on again at 7 s,
  // without waiting for the last five.
  clock.add(4s);
  EXPECT_FALSE(glowsAt(8s));
  EXPECT_TRUE(glowsAt(7s));
  // About 6.6 s are left here, which is outside the last five, so the warning goes on without a
  // rest, even at 10 s.
  clock.add(4s);
  EXPECT_TRUE(glowsAt(10s));
}

TEST_F(RoundTest, BeforeTheStartOnlyMoreTimeAndArmingTheBombWork) {
  enter(support::placementsOf(kFull));
  advance(1s);
  for (const char* tool : {"Shuffle", "More Time", "Bomb!"}) tap(tool);
  // The clock of a full board starts 3 s after entering. This touch comes at 2.9 s and does
  // nothing, while the one after the next 200 ms sets off the armed bomb, and the third badge
  // drops from 2 to 1.
  advance(1900ms);
  touch({8, 1});
  EXPECT_EQ(badges(), "14230");

  advance(200ms);
  touch({8, 1});
  EXPECT_EQ(badges(), "14130");
  // Longer than a round lasts by itself, so the time added before the start must have counted.
  advance(70s);
  EXPECT_THAT(turns(), IsEmpty());
}

TEST_F(RoundTest, TheMultiplierDropsEveryFifteenSeconds) {
  start({"Ro", "Bo", "Po B# R^ B# B# .. B#", "P# G* G# G^ R* Go B* B^"});
  makeLines();
  // The drop has to come between 15.28 s and 15.58 s after the move, and it takes the bar and the
  // looping sound with it.
  advance(15280ms);
  EXPECT_TRUE(seesPicture("game/multiplier_x2") && device.mixer.isPlaying("MultiplierLoop"));
  advance(300ms);
  EXPECT_TRUE(seesPicture("game/multiplier_x1"));
  EXPECT_FALSE(seesPicture("game/multiplier_bar_segment") || device.mixer.isPlaying("MultiplierLoop"));

  touch({8, 1});
  advance(2s);
  EXPECT_EQ(board().getRoundScores().result.result, 400 + 1800);
}

TEST_F(RoundTest, TheEndOfARoundPutsTheMultiplierBackWithoutAFlash) {
  start({"Ro", "Bo", "Po B# R^ B# B# .. B#", "P# G* G# G^ R* Go B* B^"});
  makeLines();
  advance(3s);
  // Counted before the quit, so that a flash caused by putting the multiplier back would show as a
  // difference.
  const int flashes = device.mixer.timesPlayed("MultiplierFlash");
  EXPECT_TRUE(seesPicture("game/multiplier_x2"));
  quit();
  advance(2s);
  EXPECT_THAT(turns(), SizeIs(1));
  EXPECT_TRUE(seesPicture("game/multiplier_x1"));
  EXPECT_FALSE(seesPicture("game/multiplier_bar_segment"));
  EXPECT_EQ(device.mixer.timesPlayed("MultiplierFlash"), flashes);
}

// Each swap of the bottom row's middle clears that row as two lines, and the next such row falls into its place.
TEST_F(RoundTest, PopupsTakeTurnsAndTheTopMultiplierIsAnAchievement) {
  // Swapping columns 4 and 5 gives Go G* G# G^ and R^ Ro R* R#, a line of G beside a line of R.
  // The other row does the same with B and P.
  const std::string row = "Go G* G# R^ G^ Ro R* R#";
  const std::string other = "Bo B* B# P^ B^ Po P* P#";
  // Five rows for four moves leave one over, so the board is not emptied before the last check.
  start({other, other, row, other, row});
  for (int move = 0; move < 4; ++move) {
    // Checked before each move, the fourth included, so only the fourth can bring the achievement.
    EXPECT_THAT(unlocks(), Not(HasSubstr("grp.BA.Maxed")));
    touch({8, 4});
    touch({8, 5});
    advance(1700ms);
    EXPECT_THAT(findPictures("popup_wumpet.png"), SizeIs(1));
  }
  EXPECT_THAT(unlocks(), HasSubstr("grp.BA.Maxed"));
  // Gives the popups still waiting for their turn time to show and go.
  advance(10s);
  EXPECT_GE(device.mixer.timesPlayed("Wumpet"), 4);
  EXPECT_FALSE(seesPicture("popup_wumpet.png"));
}

TEST_F(RoundTest, TheClockRunsOnBehindTheQuitQuestion) {
  start(kOneLine);
  askToQuit();
  // The round's time runs out meanwhile, but the turn is held back until the alert is gone.
  advance(70s);
  EXPECT_THAT(turns(), IsEmpty());
  device.native.dismissAlert();
  advance(40ms);
  EXPECT_THAT(posted("data"), HasSubstr("1:1"));
}

TEST_F(RoundTest, AQuitPostsAgainOnlyAfterThePlayerGaveUpOnTheTurn) {
  start(kOneLine);
  quit();
  // The first turn is still unanswered, so quitting again must not post a second.
  quit();
  EXPECT_THAT(turns(), SizeIs(1));

  // Each of the first four failures is followed by another attempt, which makes five turns in all.
  // After the fifth the player is asked, and the quit after "Cancel" posts the sixth, with the
  // same body as the first.
  for (int attempt = 0; attempt < 5; ++attempt) {
    device.http.fail("/turn");
    advance(2100ms);
  }
  answer("Cancel");
  quit();
  ASSERT_THAT(turns(), SizeIs(6));
  EXPECT_EQ(turns().back().body, turns().front().body);

  askToQuit();
  // The reply arrives while the question is still open, so the late "Yup, Quit!" must neither post
  // again nor open a second overlay.
  device.http.reply("/turn", turnReply(0).dump());
  answer("Yup, Quit!");
  advance(1s);
  EXPECT_THAT(turns(), SizeIs(6));
  EXPECT_THAT(findTexts("Round Score:"), SizeIs(1));
}

TEST_F(RoundTest, ARefusedTurnLeadsToTheGamesList) {
  finishWith({{"out_of_sync", true}, {"error", "Too late"}});
  EXPECT_EQ(alertMessage(), "Too late");
  answer("OK");
  advance(frameTime);
  EXPECT_EQ(scenes().currentName(), core::scene::kGames);
}

TEST_F(RoundTest, ARoundWithoutTilesLeadsToTheGamesList) {
  // An empty board brings an alert in place of a round, and answering it leads away.
  enter({});
  advance(1s);
  answer("OK");
  advance(frameTime);
  EXPECT_EQ(scenes().currentName(), core::scene::kGames);
}

TEST_F(RoundTest, TheBackKeyAsksTheQuitQuestionOnceAndOnlyOncePlayHasBegun) {
  enter(support::placementsOf(kTwoLines));
  advance(1s);
  // Four rows take 2.3 s to land, so at 1 s play has not begun. The key is dropped rather than
  // kept for later, since no alert shows after the start either.
  app.onBackKey();
  advance(2s);
  EXPECT_EQ(alertMessage(), "");
  ASSERT_TRUE(isInRound());

  makeLines();
  advance(400ms);
  app.onBackKey();
  // If the second press had queued another question, an alert would remain after the one "Cancel".
  app.onBackKey();
  answer("Cancel");
  EXPECT_EQ(alertMessage(), "");
  EXPECT_TRUE(isInRound());

  app.onBackKey();
  answer("Yup, Quit!");
  advance(3s);
  EXPECT_THAT(turns(), SizeIs(1));
  // The turn has no reply yet, so the player stays in the round.
  EXPECT_TRUE(isInRound());
}

TEST_F(RoundTest, TheBackKeyLeavesOnceTheRoundIsOverWithoutWaitingForTheTurn) {
  start(kOneLine);
  advance(61s);
  for (int attempt = 0; attempt < 5; ++attempt) {
    device.http.fail("/turn");
    advance(2100ms);
  }
  // The player gives up on the turn after five failed attempts. The key then leaves without a
  // question and without a sixth turn.
  answer("Cancel");
  app.onBackKey();
  advance(1s);
  EXPECT_EQ(alertMessage(), "");
  EXPECT_EQ(scenes().currentName(), core::scene::kGames);
  EXPECT_THAT(turns(), SizeIs(5));
}

TEST_F(RoundTest, LeavingInTheMiddleOfAMoveEndsEverything) {
  start(kTwoLines);
  makeLines();
  advance(400ms);
  scenes().gotoScene(core::scene::kGames);
  // A copy, so that any sound played after leaving makes a difference.
  const auto played = device.mixer.played;
  // Longer than a whole round, so a clock that was still running would have ended it and posted a
  // turn.
  advance(90s);
  EXPECT_EQ(scenes().currentName(), core::scene::kGames);
  EXPECT_EQ(device.mixer.played, played);
  EXPECT_TRUE(isSilent());
  EXPECT_THAT(turns(), IsEmpty());
}

TEST(Round, EveryTileAndControlCanBeReachedOnEveryDevice) {
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Android}) {
    Session player({.device = kind});
    player.start(kFull);
    for (const game::Cell cell : game::kAllCells) {
      player.touch(cell);
      ASSERT_TRUE(player.board().tiles().selection.contains(*player.board().tiles().GetTileByPosition(cell)));
      // The second touch deselects the tile, so that the next cell is not taken as its partner in
      // a swap.
      player.touch(cell);
    }
    for (const char* tool : {"Add Tiles", "Free Move", "Bomb!", "More Time", "Shuffle"}) player.tap(tool);
    player.advance(30s);
    player.quit();
    player.advance(3s);
    player.device.http.reply("/turn", player.turnReply(0).dump());
    player.advance(500ms);
    player.tapPicture("menu/info_btn");
    player.answer("Yeah!");
    player.tapPicture("header/close_btn");
  }
}

TEST(Round, TheBoardAndTheQuitButtonKeepClearOfTheirNeighboursOnEveryDevice) {
  // Where the board is squeezed it lies exactly this far from both, give or take the rounding of its scale.
  constexpr float kLeastGap = 8 - 0.01F;
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Android}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Session player({.device = kind});
    player.start(kFull);
    const Rect board = player.board().stageBounds();
    const auto picture = [&](std::string_view name) -> engine::Image& {
      return static_cast<engine::Image&>(*player.findPictures(name).at(0));
    };
    // The plate of the shelf's title stands above the shelf, and the shelf's shadow reaches higher still, so both are
    // measured as they are drawn.
    const auto drawn = [&](std::string_view name) {
      const engine::Image& image = picture(name);
      return image.stageTransform().apply(image.paintedBounds());
    };
    EXPECT_GE(picture("game/quit_btn").stageBounds().y - player.ui().device.screenT, 10);
    EXPECT_GE(board.y - picture("game/header").stageBounds().bottom(), kLeastGap);
    EXPECT_GE(drawn("game/shelf_title").y - board.bottom(), kLeastGap);
    // The shelf's shadow may come closer than the least gap, but must not reach over the board.
    EXPECT_LE(board.bottom(), drawn("game/shelf").y);
  }
}

// A level passed over the result unlocks an achievement at once, and the tenth minute of a run may come in the middle
// of a round.
TEST(Round, TheAchievementBannersPlaceCoversNothingOfTheRoundOrItsResultOnEveryDevice) {
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Android}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Session player({.device = kind});
    // Anything readable or tappable inside the banner's area fails the check, and the text tells
    // at which stage.
    const auto expectFree = [&](std::string_view when) {
      EXPECT_THAT(player.readOrTappedIn(player.device.gameNetwork.bannerArea.value()), IsEmpty()) << when;
    };
    player.start(kTwoLines);
    player.makeLines();
    for (int look = 0; look < 6; ++look) {
      player.advance(400ms);
      expectFree(player.seesPicture("popup_wumpet.png") ? "under the currency popup" : "in play");
    }
    player.quit();
    base::Json reply = player.turnReply(400);
    // A result of 400 adds 40, and 990 + 40 = 1030 passes the level at 1000, so the overlay has
    // its new level to show.
    reply["experience"] = 990;
    player.device.http.reply("/turn", reply.dump());
    for (int look = 0; look < 8; ++look) {
      player.advance(400ms);
      expectFree("over the result");
    }
    EXPECT_TRUE(player.sees("Brambits earned") && player.sees("\"Getting Started\""));
  }
}

TEST(RoundOverlay, ShowsTheMoodOfTheStoredResult) {
  // The values sit on both sides of each limit: "meh" runs from 2499 to 7000, both included. No
  // line is made on the board, so the number shown must come from the reply.
  const std::pair<int, std::string> cases[] = {{2498, "bad"}, {2499, "meh"}, {7000, "meh"}, {7001, "awesome"}};
  for (const auto& [result, mood] : cases) {
    Session player;
    player.finishWith(player.turnReply(result));
    EXPECT_TRUE(player.seesPicture("round_" + mood + ".png") && player.seesText(std::to_string(result))) << result;
  }
}

TEST(RoundOverlay, PassesALevelOnlyWhenTheTrueTotalDoes) {
  struct Case {
    int experience;
    int result;
    std::vector<std::string> texts;
    std::string unlocked;
  };
  // A tenth of the result is added to the experience. 990 + 20 = 1010 passes 1000 and leaves 3490
  // to 4500, but 990 + 10 = 1000 only reaches the limit and passes nothing. 900 + 4000 = 4900
  // passes two limits at once.
  const Case cases[] = {
      {990, 200, {"now 1010", "\"Getting Started\"", "3490 next"}, "grp.BA.L1"},
      {990, 100, {"now 1000", "\"Absolute Beginner\"", "0 next"}, ""},
      {749, 2500, {"now 999", "\"Absolute Beginner\"", "1 next"}, ""},
      {900, 40000, {"now 4900", "\"Novice Bramblixer\"", "4100 next"}, "grp.BA.L2"},
      {1151990, 200, {"now 1152010", "\"Alien\""}, "grp.BA.L10"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.texts[0]);
    Session player;
    base::Json reply = player.turnReply(expected.result);
    reply["experience"] = expected.experience;
    player.finishWith(reply);
    player.advance(3s);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf(expected.texts));
    EXPECT_FALSE(player.device.mixer.isPlaying("ScoreLoop"));
    if (expected.unlocked.empty()) {
      EXPECT_THAT(player.unlocks(), Not(HasSubstr("grp.BA.L")));
    } else {
      // The comma keeps grp.BA.L1 from being found in grp.BA.L10.
      EXPECT_THAT(player.unlocks(), HasSubstr(expected.unlocked + ","));
    }
  }
}

TEST_F(RoundTest, ClosingTheOverlayStopsItsCountAndTellsTheMatchScreenOfAWinner) {
  base::Json reply = turnReply(1400);
  reply["game"]["winner"] = "u1";
  finishWith(reply);
  // Half a second after the reply the count is still running, so closing has something to stop.
  EXPECT_TRUE(device.mixer.isPlaying("ScoreLoop"));
  tapPicture("header/close_btn");
  EXPECT_FALSE(device.mixer.isPlaying("ScoreLoop"));
  EXPECT_TRUE(ui().state.gameover);
  EXPECT_EQ(scenes().currentName(), core::scene::kMatch);
}

TEST_F(RoundTest, TheOverlayFallsBackOnTheBoardsResult) {
  start(kOneLine);
  makeLines();
  advance(2s);
  quit();
  // The reply holds only the game as it was before the round, so the total shown has to come from
  // what the board counted.
  device.http.reply("/turn", base::Json{{"game", core::toJson(game)}}.dump());
  advance(1s);
  EXPECT_TRUE(seesText("now 10"));
}

}  // namespace
}  // namespace screens
