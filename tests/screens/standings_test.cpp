/*
 * Flattens the rows and totals worked out from a game record into one line of text, so that a case
 * is compared as a whole screen. Rows come from standingOf, round by round, and the sums for the
 * two sides from totalOf. Times take a shorter way: two go into sumOf and the summed time is read
 * back.
 */
#include "screens/match/standings.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using core::GameRecord;

std::string wordFor(const RoundColumn& column) {
  // The state's number is the index, so the words must stay in the order of the enumerators; at()
  // throws for a state that has no word.
  constexpr std::array kWords{"", "waiting", "playing", "?"};
  if (column.state == RoundColumn::State::Played) return std::to_string(column.round.result);
  return kWords.at(static_cast<int>(column.state));
}

// The rows that show, and then the two totals.
std::string screenOf(const GameRecord& game) {
  using enum RoundStanding::Shows;
  std::string text;
  for (int round = 1; round <= GameRecord::kRounds; ++round) {
    const RoundStanding row = standingOf(game, round);
    if (row.shows == StartButton) text += "[start] ";
    if (row.shows == PlayButton) text += "[" + std::string(row.playLine) + "] ";
    if (row.shows == Columns) text += "[" + wordFor(row.player) + ":" + wordFor(row.opponent) + "] ";
  }
  return text + std::to_string(totalOf(game, Side::Player)) + ":" + std::to_string(totalOf(game, Side::Opponent));
}

TEST(Standings, WithholdTheOpponentsResultUntilThePlayerHasOneOrTheMatchIsOver) {
  // In the first case the opponent's 7 counts as 0, as the player has no result for that round. In
  // the last, status 4 lets an unanswered 7 into the total, 2 + 7 = 9, and no row shows.
  const std::vector<std::pair<GameRecord, std::string>> cases{
      {{.opponent_rounds = {{7}}}, "[start] 0:0"},
      {{.status = 1, .my_rounds = {{1}}, .opponent_rounds = {{2}}}, "[1:2] [You. Are. First.] 1:2"},
      {{.status = 1, .my_rounds = {{1}}, .opponent_rounds = {{2}}, .opponent_playing = 2},
       "[1:2] [Opponent is playing NOW!] 1:2"},
      {{.status = 1, .my_rounds = {{1}}, .opponent_rounds = {{2}, {7}}}, "[1:2] [Opponent has played] 1:2"},
      {{.status = 1, .my_rounds = {{1}}, .opponent_rounds = {{2}, {7}}, .me_playing = 2}, "[1:2] [playing:?] 1:2"},
      {{.status = 1, .my_rounds = {{1}, {3}}, .opponent_rounds = {{2}}}, "[1:2] [3:waiting] 4:2"},
      {{.my_rounds = {{1}}, .opponent_playing = 1}, "[1:playing] 1:0"},
      {{.status = 3, .my_rounds = {{1}, {1}, {1}}, .opponent_rounds = {{2}, {2}, {2}}}, "[1:2] [1:2] [1:2] 3:6"},
      {{.status = 4, .my_rounds = {{1}}, .opponent_rounds = {{2}, {7}}}, "1:9"},
  };
  for (const auto& [game, expected] : cases) EXPECT_EQ(screenOf(game), expected);
}

TEST(Standings, AddUpOnlyTimesThatAreMinutesAndSeconds) {
  const auto timeOf = [](const char* first, const char* second) {
    return sumOf({{.time_used = first}, {.time_used = second}}).time_used;
  };
  EXPECT_EQ(timeOf("1:05", "0:59"), "2:04");
  EXPECT_EQ(timeOf("59:30", "0:30"), "60:00");
  EXPECT_EQ(timeOf("65", "1:00:00"), "0:00");
  // The first time adds nothing, and the second is held at the largest 32-bit int of minutes
  // instead of overflowing.
  EXPECT_EQ(timeOf("a:b", "9223372036854775807:0"), "2147483647:00");
}

}  // namespace
}  // namespace screens
