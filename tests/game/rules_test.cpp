#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "game/engraving_set.h"
#include "game/time_bar.h"
#include "support/board_text.h"

namespace game {
namespace {

using support::BoardText;
using testing::Each, testing::ElementsAre, testing::IsEmpty;

ScanResult scanOf(const BoardText& rows, const Cells& moved) {
  Layout layout;
  for (const auto& [cell, kind] : support::placementsOf(rows)) layout[cell] = kind;
  return Scan(layout, moved);
}

std::vector<TileKind> kindsOf(std::string_view words) {
  std::vector<TileKind> kinds;
  for (const std::string& word : base::split(words)) kinds.push_back(support::kindOf(word));
  return kinds;
}

std::vector<int> litPlaces(const EngravingSet& set, int row) {
  std::vector<int> places;
  for (int place = 0; place < EngravingSet::kPlaces; ++place) {
    if (set.isLit(row, place)) places.push_back(place + 1);
  }
  return places;
}

TEST(Scanner, KnowsALineOfFour) {
  const std::pair<std::string, bool> cases[] = {
      {"Go G* G# G^", true},  {"R* G* B* P*", true},  {"B# B# B# B#", true},     {"@@ @@ @@ @@", true},
      {"Go G* G* G^", false}, {"R* G* B* R*", false}, {"Go P* R# B^", false},    {"B# B# B# G#", false},
      {"@@ @@ @@ Go", false}, {"@@ G* G# G^", false}, {"Go G* .. G# G^", false}, {"Go G* G#", false}};
  for (const auto& [row, isLine] : cases) {
    EXPECT_EQ(scanOf({row}, {{8, 1}}).result.size(), isLine ? 1U : 0U) << row;
    EXPECT_EQ(scanOf(base::split(row), {{8, 1}}).result.size(), isLine ? 1U : 0U) << "upright: " << row;
  }
}

TEST(Scanner, FindsOnlyLinesThroughMovedTilesAndTheFirstOfTwoThatOverlap) {
  const BoardText five{"Go G* G# G^ Go R#"};
  const Cells first{{8, 1}, {8, 2}, {8, 3}, {8, 4}};
  const Cells second{{8, 2}, {8, 3}, {8, 4}, {8, 5}};
  EXPECT_THAT(scanOf(five, {{8, 3}, {8, 5}, {8, 1}}).result, ElementsAre(first));
  EXPECT_THAT(scanOf(five, {{8, 5}, {8, 1}}).result, ElementsAre(second));
  EXPECT_THAT(scanOf(five, {{8, 6}}).result, IsEmpty());
  EXPECT_THAT(scanOf({".. .. .. .. .. .. Go G*", "G# G^"}, {{7, 8}, {8, 1}}).result, IsEmpty());
}

TEST(Scanner, LinksTheTileWhereTwoLinesCross) {
  const ScanResult scan = scanOf({".. R*", "Go G* G# G^", "Ro B* R^ Ro", "Bo P* B^ Bo"}, {{6, 2}});
  ASSERT_EQ(scan.result.size(), 2U);
  EXPECT_EQ(scan.result[0].front(), (Cell{6, 1}));
  EXPECT_EQ(scan.result[1].front(), (Cell{5, 2}));
  EXPECT_THAT(scan.linked, ElementsAre(Cell{6, 2}));
}

TEST(Deck, HoldsEveryKindFourTimes) {
  platform::Random random(7);
  std::map<std::string, int> counts;
  for (const Placement& placement : CreateTiles(random, kPositions)) ++counts[support::wordOf(placement.kind)];
  EXPECT_EQ(counts.size(), 16U);
  EXPECT_THAT(counts, Each(testing::Pair(testing::_, 4)));
}

TEST(Deck, DropsRecordsThatCannotBePlaced) {
  const auto placed = placementsOf({{.round = 2, .position = 64, .symbol = 4, .color = 3},
                                    {.round = 2, .position = 64},
                                    {.round = 1, .position = 1},
                                    {.round = 2, .position = 0},
                                    {.round = 2, .position = 65},
                                    {.round = 2, .position = 2, .symbol = 5},
                                    {.round = 2, .position = 3, .color = -1}},
                                   2);
  ASSERT_EQ(placed.size(), 1U);
  EXPECT_EQ(placed[0].cell, (Cell{8, 8}));
  EXPECT_EQ(support::wordOf(placed[0].kind), "R^");
}

TEST(Deck, TakesATileThatNamesNoKindForAGreenCircle) {
  const auto game = core::gameFrom(base::Json::parse(
      R"({"id":"g1","tiles":[{"round":1,"position":1,"color":3},{"round":1,"position":2,"symbol":"2"},
                             {"round":1,"position":3}]})"));
  ASSERT_TRUE(game);
  std::vector<std::string> words;
  for (const Placement& placement : placementsOf(game->tiles, 1)) words.push_back(support::wordOf(placement.kind));
  EXPECT_THAT(words, ElementsAre("Ro", "G*", "Go"));
}

TEST(EngravingSet, IsCompletedOnlyByEverySymbolAsOftenAsItHoldsIt) {
  const EngravingSet set(kindsOf("G* R* G# Go G^ B*"));
  EXPECT_THAT(litPlaces(set, 0), ElementsAre(1, 2, 5));
  EXPECT_THAT(litPlaces(set, 1), ElementsAre(1, 3, 4));

  const EngravingSet twoStars = set.without(kindsOf("P* P* @@"));
  EXPECT_THAT(litPlaces(twoStars, 0), ElementsAre(2));
  EXPECT_THAT(litPlaces(twoStars, 1), ElementsAre(1, 3, 4));
  EXPECT_FALSE(twoStars.without(kindsOf("P# Po P^ Po")).isComplete());
  EXPECT_TRUE(twoStars.without(kindsOf("P# Po P^ Po P*")).isComplete());
}

TEST(TimeBar, PulsesInWholeSteps) {
  const auto fast = pulseSteps(TimeBar::orange, TimeBar::red, 250ms);
  EXPECT_EQ(fast.size(), 10U);
  EXPECT_EQ(fast.back(), TimeBar::red);

  const auto slow = pulseSteps(TimeBar::orange, TimeBar::red, 500ms);
  EXPECT_EQ(slow.size(), 22U);
  EXPECT_EQ(slow.back(), (Color{255, 0, 10}));
  EXPECT_EQ(pulseSteps(TimeBar::red, TimeBar::orange, 500ms).front(), (Color{255, 8, 1}));
}

}  // namespace
}  // namespace game
