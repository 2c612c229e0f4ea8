/*
 * Plays the board by touches in a sandbox and compares its events, layout, sounds and round result
 * with what the rules give. Cells are {row, column}, with row 8 at the bottom, and a layout lists
 * its rows from the top down to that one. Four neighbours that share their letter or their sign
 * make a line, "@@" is a locked tile, and ".." is an empty slot. Each event begins with its time
 * in milliseconds, so the tests pin the order and length of the animations as well as the scores.
 */
#include <gmock/gmock.h>

#include "support/board_sandbox.h"

namespace game {
namespace {

using support::BoardText;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Swapping (8, 1) and (8, 6) makes a line of the bottom row.
const BoardText kOneLine{
    "R# B^",
    "Po G* G# G^ R* Go",
};

// The same swap; the red tiles then fall into a second line.
const BoardText kChain{
    ".. .. Ro R#",
    "Po G* G# G^ R* R^ Go",
};

// Swapping (8, 1) and (8, 6) makes a row and a column, which meet in the corner.
const BoardText kCorner{
    "Ro",
    "Bo",
    "Po B# R^",
    "P# G* G# G^ R* Go",
};

// The expected times are multiples of 25 ms, so with this frame time each falls exactly on a
// frame.
struct BoardTest : testing::Test, support::BoardSandbox {
  BoardTest() { frameTime = 25ms; }

  // Leaves a locked tile at {row, 1}, where the row and the column cross. Crossing lines raise the
  // multiplier, so it is put back to 1 to keep the scores that follow plain, and the events begin
  // anew.
  void makeLink(const BoardText& rows, int row = 8) {
    start(rows);
    swap({row, 1}, {row, 6});
    settle();
    board().setMultiplier(1);
    restartEvents();
  }

  std::size_t tileCount() const { return board().tiles().GetTilesOnBoard().size(); }
  std::size_t markers() { return findPictures("game/slot").size(); }

  std::size_t litEngravings() {
    std::size_t lit = 0;
    // Counts the pictures of the lit state, one for each symbol. The name has room for a single
    // digit.
    for (int symbol = 1; symbol <= kVariety; ++symbol) {
      lit += findPictures(fmt::format("game/engravings/0{}_2", symbol)).size();
    }
    return lit;
  }
};

TEST_F(BoardTest, StartsWhenTheTilesHaveLandedAndTheEngravingsAreLit) {
  deal(BoardText(8, "Go R* B# B# Go R* B# B#"));
  // One frame before the start, touches and tools must do nothing. The exact list of sounds below
  // shows that the touch was ignored, as it would have added "TileTouch".
  advance(2975ms);
  touch({8, 1});
  EXPECT_FALSE(board().shuffle());
  EXPECT_THAT(device.mixer.played, ElementsAre("TileFallingAtTheStart"));

  advance(25ms);
  EXPECT_THAT(events, ElementsAre("3000 START"));
  EXPECT_EQ(litEngravings(), 6U);
}

TEST_F(BoardTest, ASwapOfAnyTwoTilesStaysThoughItMakesNoLine) {
  start(kOneLine);
  // The second touch takes the selection back. Were the tile still selected, the next touch would
  // swap it.
  touch({8, 2});
  touch({8, 2});
  swap({7, 1}, {8, 5});
  // Comes while the swap is still running and must be ignored, hence no highlight at the end.
  touch({8, 1});
  EXPECT_EQ(settle(), 300ms);
  EXPECT_THAT(text(), ElementsAre("R* B^", "Po G* G# G^ R# Go"));
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(seesPicture("game/tiles/highlight"));
}

TEST_F(BoardTest, ALineScoresAddsTimeAndLetsTheTilesAboveFall) {
  start(kOneLine);
  device.mixer.played.clear();
  swap({8, 1}, {8, 6});
  // The swap takes 300 ms, and the score comes 500 ms and the time bonus 625 ms after it, at 800
  // and 925. The other 750 ms are the fall and what follows it.
  EXPECT_EQ(settle(), 300ms + 625ms + 250ms + 500ms);
  EXPECT_THAT(events, ElementsAre("800 SCORE 100", "925 TIME 2"));
  EXPECT_THAT(device.mixer.played, ElementsAre("TileTouch", "TileTouch", "TileMove", "TileExplosion", "TileFalling"));
  EXPECT_THAT(text(), ElementsAre("R# B^ .. .. R* Po"));
  EXPECT_EQ(result().removed, 4);
}

TEST_F(BoardTest, AChainReactionStepsTheMultiplierUpBeforeItScores) {
  start(kChain);
  swap({8, 1}, {8, 7});
  settle();
  // The second scan starts at 1675 ms, when a single line would have settled. It finds "Ro R# R*
  // R^", raises the multiplier first and then scores 100 * 2, with the same 500 and 625 ms as the
  // first line.
  EXPECT_THAT(events, ElementsAre("800 SCORE 100", "925 TIME 2", "1675 MULTIPLIER 2", "2175 SCORE 200", "2300 TIME 2"));
  EXPECT_EQ(result().chains, 1);
  EXPECT_THAT(unlocks, ElementsAre("grp.BA.Chained"));

  start(kChain);
  // 5 is the highest multiplier: the chain announces it again but does not raise it, and scores
  // 100 * 5.
  board().setMultiplier(5);
  swap({8, 1}, {8, 7});
  settle();
  EXPECT_THAT(events, testing::IsSupersetOf({"1675 MULTIPLIER 5", "2175 SCORE 500"}));
}

TEST_F(BoardTest, TwoLinesThatCrossLeaveALockedTile) {
  start(kCorner);
  swap({8, 1}, {8, 6});
  settle();
  // The row "Go G* G# G^" shares its letter and the column "Ro Bo Po Go" its sign. Two lines at
  // multiplier 2 make 2 * 100 * 2 = 400.
  EXPECT_THAT(events, testing::IsSupersetOf({"300 MULTIPLIER 2", "300 BRAMBITS 2", "800 SCORE 400", "925 TIME 2"}));
  EXPECT_THAT(text(), ElementsAre("@@ B# R^ .. R* P#"));
  // The corner belongs to both lines and counts in each, so 8 are removed though only seven cells
  // are involved.
  EXPECT_EQ(result(), (core::RoundResult{.result = 400, .connections = 1, .removed = 8}));
  EXPECT_THAT(unlocks, ElementsAre("grp.BA.Linked"));
  EXPECT_TRUE(seesPicture("game/tiles/hypercharge*"));
}

TEST_F(BoardTest, ALockedTileSuperchargesItsRowAndBringsANewOne) {
  makeLink({"Ro", "Bo", "Po B# R^ .. B^", "P# G* G# G^ R* Go"});
  // A tile is selected first, to show that touching the locked one fires it instead of swapping
  // the two, and that the selection goes when the selected tile is destroyed.
  touch({8, 2});
  touch({8, 1});
  advance(25ms);
  EXPECT_TRUE(device.mixer.isPlaying("SuperChargeBuzzLoop"));
  EXPECT_EQ(device.mixer.timesPlayed("SuperChargeExplosion"), 0);

  settle();
  EXPECT_THAT(events, testing::IsSupersetOf({HasSubstr("SCORE 1500"), HasSubstr("TIME 4")}));
  EXPECT_EQ(device.mixer.timesPlayed("NewTiles"), 1);
  // The bottom row is gone, the "B^" that stood above it has fallen, and a new row of eight has
  // come: 1 + 8.
  EXPECT_EQ(tileCount(), 9U);
  EXPECT_THAT(board().tiles().selection.GetSelected(), IsEmpty());
}

TEST_F(BoardTest, ASuperchargesRowWaitsForACollapseThatGoesOnToAScan) {
  ui().settings.sfxVolume = 0;
  makeLink({"Ro", "Bo", "Po", "P# G* G# G^ R* Go", "R# R# B^ B^ R# R#"}, 7);
  touch({7, 1});
  EXPECT_EQ(settle(), 775ms);
  // Nothing stood above the row, so nothing fell, no scan followed, and the new row is still owed.
  // Only the six tiles of the row below are left.
  EXPECT_EQ(tileCount(), 6U);

  board().activateFreeMove();
  swap({8, 6}, {8, 7});
  settle();
  // The free move keeps the six tiles and sets off the scan that lets the owed row in: 6 + 8.
  EXPECT_EQ(tileCount(), 14U);
}

TEST_F(BoardTest, LockedTilesOutlastLinesBombsAndTheSuperchargesOfOthers) {
  start({".. Go Go Go", "Go B^ P* P* R#"});
  for (const Cell cell : Cells{{8, 1}, {7, 2}, {7, 3}, {7, 4}}) board().tiles().GetTileByPosition(cell)->preserve();
  board().activateBomb();
  touch({8, 3});
  settle();
  // The bomb takes the three tiles without a lock, and the locked ones above them fall in beside
  // the fourth. Their line scores 100 * 2 as a chain, yet they stay.
  EXPECT_THAT(text(), ElementsAre("@@ @@ @@ @@ R#"));
  EXPECT_EQ(result().result, 200) << "they fell into a line, as a chain reaction";

  board().activateBomb();
  // Touching a locked tile fires it even with a bomb armed. It goes with the "R#" in its row,
  // while the other locked tiles stay, and the bomb is not used up.
  touch({8, 2});
  settle();
  EXPECT_THAT(text(), ElementsAre("@@ .. @@ @@"));
  EXPECT_EQ(result().result, 200 + 2 * 1500);
  // Activating an armed bomb disarms it, which is why this gives false.
  EXPECT_FALSE(board().activateBomb()) << "it was still armed";
}

TEST_F(BoardTest, AnEmptiedBoardPaysItsBonusOnceAndTakesNothingMore) {
  start({"G* Go G# G^"});
  board().setMultiplier(3);
  // The four already match at the start, but the board looks for lines only after a move, so any
  // swap among them will do.
  swap({8, 1}, {8, 2});
  settle();
  // Both the line and the bonus are multiplied: 100 * 3 and 5000 * 3.
  EXPECT_THAT(events, ElementsAre("800 SCORE 300", "925 TIME 2", "1075 SCORE 15000", "1075 EMPTYBOARD"));
  EXPECT_THAT(unlocks, ElementsAre("grp.BA.Sweeper"));
  EXPECT_FALSE(board().shuffle() || board().dropRowOfTiles() || board().addTime() || board().activateBomb() ||
               board().activateFreeMove());
}

TEST_F(BoardTest, PlayEndsASecondAfterTheRunningMoveOrAtOnce) {
  start(kOneLine);
  swap({8, 1}, {8, 6});
  bool settled = false;
  // Asked for in the middle of a swap, the end waits until the line has been played out and
  // scored, and then for one more second.
  board().gameOver([&] { settled = true; });
  settle();
  advance(975ms);
  EXPECT_FALSE(settled);
  advance(25ms);
  EXPECT_TRUE(settled);
  EXPECT_EQ(result().result, 100);

  start(kOneLine);
  settled = false;
  board().gameOver([&] { settled = true; });
  // With no move running, the callback is called before gameOver() returns.
  EXPECT_TRUE(settled);
  swap({8, 1}, {8, 6});
  EXPECT_FALSE(board().isSwapping());
}

TEST_F(BoardTest, PlayTimeRunsByTheWallClockAndNeverBackwards) {
  start(BoardText(8, "Go"));
  device.clock.sinceEpoch += 65s;
  EXPECT_EQ(board().getCurrentPlayTime(), 65s);
  // A clock set back adds nothing and takes nothing away. Time then goes on from 65 s at once,
  // without waiting for the clock to catch up, so two more seconds make 1:07.
  device.clock.sinceEpoch -= 1h;
  EXPECT_EQ(board().getCurrentPlayTime(), 65s);
  advance(2s);
  board().gameOver([] {});
  EXPECT_EQ(result().time_used, "1:07");
}

TEST_F(BoardTest, ABombClearsTheNeighboursForNoPointsAndWhatFollowsIsAChain) {
  start({".. .. Ro R#", "B^ B^ B^ Po", "B# B# B# Po R* R^ Go"});
  // Selects a tile beforehand: the touch that sets off the bomb must not swap with it, and "Go" is
  // still in its place at the end.
  touch({8, 7});
  EXPECT_TRUE(board().activateBomb());
  touch({8, 3});
  settle();
  // The bomb itself brings time but no score. "Ro R#" then fall in beside "R* R^", and as this
  // counts as a chain, their line already scores double.
  EXPECT_THAT(events, ElementsAre("0 BOMB", "625 TIME 2", "1375 MULTIPLIER 2", "1875 SCORE 200", "2000 TIME 2"));
  EXPECT_THAT(text(), ElementsAre("B^", "B# .. .. .. .. .. Go"));
  EXPECT_EQ(usage().bombs, 1);
  // Six tiles by the bomb, which reaches columns 2 to 4 of the two lower rows, and four by the
  // line.
  EXPECT_EQ(result().removed, 10);
}

TEST_F(BoardTest, AFreeMovePutsTheSelectedTileOnTopOfAColumn) {
  start({"R#", "G^ .. Go G* G#"});
  EXPECT_TRUE(board().activateFreeMove());
  EXPECT_EQ(markers(), 8U);
  // An empty slot is no tile to pick, so this does nothing. The next touch selects "R#", and the
  // first touch of the swap moves the selection on to "G^", which is the tile that travels.
  touch({8, 2});
  touch({7, 1});
  swap({8, 1}, {8, 6});
  EXPECT_EQ(markers(), 0U);
  settle();
  EXPECT_THAT(events, ElementsAre("1500 SCORE 100", "1625 TIME 2", "1775 FREEMOVE"));
  EXPECT_THAT(text(), ElementsAre("R#"));
  EXPECT_EQ(usage().swaps, 1);
  EXPECT_EQ(device.mixer.timesPlayed("FreeMoveEnd"), 1);
}

TEST_F(BoardTest, AFreeMoveOntoItsOwnColumnPutsTheTileOnTop) {
  start({"R#", "B^", "Go"});
  // The top tile is put back where it was, which still uses up a move. The bottom one then goes on
  // top, and the two above it drop by one.
  for (const Cell tile : Cells{{6, 1}, {8, 1}}) {
    board().activateFreeMove();
    swap(tile, {5, 1});
    settle();
  }
  EXPECT_THAT(text(), ElementsAre("Go", "R#", "B^"));
  EXPECT_EQ(usage().swaps, 2);
}

TEST_F(BoardTest, FreeMoveModeEndsWithItsMarkersAndItsSoundHoweverItEnds) {
  start(kOneLine);
  board().activateFreeMove();
  EXPECT_TRUE(device.mixer.isPlaying("FreeMoveLoop"));
  // A second call leaves the mode without using up the tool. Below, a shuffle ends the mode
  // instead, and there the free move does count as used.
  EXPECT_FALSE(board().activateFreeMove());
  EXPECT_EQ(usage().swaps, 0);

  board().activateFreeMove();
  board().shuffle();
  settle();
  EXPECT_EQ(usage().swaps, 1);
  EXPECT_EQ(markers(), 0U);
  EXPECT_FALSE(device.mixer.isPlaying("FreeMoveLoop"));
}

TEST_F(BoardTest, TheTopRowDecidesWhetherTilesCanBeAddedOrMoved) {
  start(BoardText(8, "Go R* B# B# Go R* B# B#"));
  // Every column is full, so no tile could be put on top of any.
  EXPECT_FALSE(board().activateFreeMove());

  start(BoardText(8, "Go"));
  // One full column is enough to refuse a whole new row, but a free move still has seven columns
  // to go to.
  EXPECT_FALSE(board().dropRowOfTiles());
  EXPECT_TRUE(board().activateFreeMove());

  start(kOneLine);
  EXPECT_TRUE(board().dropRowOfTiles());
  EXPECT_EQ(settle(), 500ms + 250ms + 250ms);
  EXPECT_EQ(tileCount(), 16U);
  EXPECT_TRUE(board().canDropTiles());
  EXPECT_EQ(usage(), core::RoundToolUsage{.rows = 1});
}

TEST_F(BoardTest, AShufflePacksTheTilesFromTheLastPositionAndScansThemAll) {
  start(BoardText(5, "B# B#"));
  EXPECT_TRUE(board().shuffle());
  advance(350ms);
  // The ten tiles are all alike, so chance cannot change the layout: eight fill the bottom row and
  // the other two stand at the right end of the row above.
  EXPECT_THAT(text(), ElementsAre(".. .. .. .. .. .. B# B#", "B# B# B# B# B# B# B# B#"));
  settle();
  EXPECT_THAT(events, Contains("850 SCORE 400"));
}

TEST_F(BoardTest, EngravingsLightAgainUnlessOneResultMatchedThemAll) {
  auto& engravings = root().add<Engravings>(ui(), device.random);
  int completed = 0;
  engravings.setEngravings();
  advance(600ms);

  const std::vector<TileKind> deck = GetRandomTypes(device.random, kPositions);
  // Five tiles put out only some of the engravings. Those light up again, and the callback is not
  // called.
  engravings.check({deck.begin(), deck.begin() + 5}, [&] { ++completed; });
  EXPECT_LT(litEngravings(), 6U);
  advance(500ms);
  EXPECT_EQ(litEngravings(), 6U);
  EXPECT_EQ(completed, 0);

  engravings.check(deck, [&] { ++completed; });
  EXPECT_EQ(litEngravings(), 0U);
  advance(500ms + 600ms);
  EXPECT_EQ(litEngravings(), 6U);
  EXPECT_EQ(completed, 1);
}

TEST_F(BoardTest, ANewTileWhoseSlotIsTakenIsDiscarded) {
  auto& slots = root().add<Slots>(ui(), [](Cell) {});
  auto& tiles = root().add<Tiles>({ui(), slots, root(), root(), device.random});
  tiles.AddReplacementTiles(support::placementsOf({".. Go"}), [] {});
  tiles.AddReplacementTiles(support::placementsOf({"R* R* R*"}), [] {});
  EXPECT_THAT(support::textOf(tiles.layout()), ElementsAre("R* Go R*"));
  // The tile for the taken slot must be gone from the scene too, not merely missing from the
  // layout.
  EXPECT_EQ(tiles.children().size(), 3U);
}

// Shuffles and new rows draw on chance, and effects draw on it frame by frame.
TEST(Board, PlaysTheSameAtAnyFrameRate) {
  const auto play = [](Duration frameTime) {
    support::BoardSandbox game({.seed = 5});
    game.frameTime = frameTime;
    game.start({"Ro", "Bo", "Po B# R^ G# B^ P* P^ Ro", "P# G* G# G^ R* Go B* B#"});
    game.swap({8, 1}, {8, 6});
    game.advance(3s);
    // Fires the locked tile that the swap has made, so that superchargers are compared as well.
    game.touch({8, 1});
    for (int turn = 0; turn < 12; ++turn) {
      // Eight seconds give chain reactions time to end, so that each tool meets a settled board at
      // either frame rate.
      game.advance(8s);
      turn % 3 == 0 ? game.board().dropRowOfTiles() : game.board().shuffle();
    }
    return std::tuple(game.text(), game.result(), game.usage());
  };
  const auto slow = play(Duration(1s) / 20);
  EXPECT_EQ(slow, play(Duration(1s) / 144));
  // Two games in which nothing happened would be equal too, so this makes sure that there was play
  // to compare.
  EXPECT_GT(std::get<1>(slow).result, 2000);
}

}  // namespace
}  // namespace game
