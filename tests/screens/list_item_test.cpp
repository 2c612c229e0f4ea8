/*
 * Checks the status, score, mark and name that itemOf derives from a game record or an invitation.
 * The current time is passed in as a constant, so ages are exact and cases can sit right at a
 * limit, such as 95 and 96 hours or 71 and 72.
 */
#include "screens/games_list/list_item.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace std::chrono_literals;
using core::GameRecord;
using Mark = ListItem::Mark;

constexpr platform::Timestamp kNow = platform::fromEpoch(1'700'000'000);

std::vector<core::RoundResult> rounds(std::initializer_list<int> results) {
  std::vector<core::RoundResult> list;
  for (const int result : results) list.push_back({.result = result});
  return list;
}

// The Aged mark is expected at 96 hours, but a round in progress takes its place. When both are
// playing, the status speaks of the opponent. A 900 in a round that only the opponent has played
// makes round 2 count as started, yet stays out of the score.
TEST(ListItem, TellsWhereARunningMatchStands) {
  const struct {
    GameRecord game;
    std::string status;
    std::string score;
    Mark mark;
  } cases[] = {
      {{.updated = kNow - 95h}, "Not started yet.", "0 : 0", Mark::None},
      {{.updated = kNow - 96h, .my_rounds = rounds({70})}, "Round 1 started.", "70 : 0", Mark::Aged},
      {{.updated = kNow, .status = 1, .my_rounds = rounds({70}), .opponent_rounds = rounds({50})},
       "Round 1 completed.",
       "70 : 50",
       Mark::None},
      {{.updated = kNow, .status = 1, .my_rounds = rounds({70}), .opponent_rounds = rounds({50, 900})},
       "Round 2 started.",
       "70 : 50",
       Mark::None},
      {{.updated = kNow - 96h, .me_playing = 1}, "You have started a round.", "0 : 0", Mark::Playing},
      {{.opponent_playing = 1, .me_playing = 1}, "Your opponent is playing now.", "0 : 0", Mark::Playing},
  };
  for (const auto& expected : cases) {
    const ListItem item = itemOf(expected.game, "me", {}, kNow);
    EXPECT_EQ(item.status, expected.status);
    EXPECT_EQ(item.score, expected.score) << expected.status;
    EXPECT_EQ(item.mark, expected.mark) << expected.status;
  }
}

TEST(ListItem, TellsHowAFinishedMatchEnded) {
  const struct {
    int status;
    std::string winner;
    std::string says;
  } cases[] = {
      {5, "me", "You WON 30 to 12"},           {5, "them", "You LOST 30 to 12"},     {5, "tie", "You tied 30 to 12"},
      {4, "me", "Opponent resigned and lost"}, {4, "them", "You resigned and lost"}, {4, "tie", "You tied 30 to 12"},
  };
  for (const auto& ending : cases) {
    // Only rounds played by both are added up: 10 + 20 = 30 against 5 + 7 = 12, without the 900.
    // The winner field decides the wording, so "them" gives a loss even at 30 to 12.
    const GameRecord game{.status = ending.status,
                          .winner = ending.winner,
                          .finished = true,
                          .my_rounds = rounds({10, 20}),
                          .opponent_rounds = rounds({5, 7, 900})};
    const ListItem item = itemOf(game, "me", {}, kNow);
    EXPECT_EQ(item.status, ending.says);
    EXPECT_EQ(item.isWon, ending.winner == "me");
  }
}

// Ages below 72 hours are told in hours, and from there in days. A time 5 hours ahead of now reads
// as 0 hours, not as a negative age.
TEST(ListItem, TellsWhoInvitedWhomAndWhen) {
  EXPECT_EQ(itemOf({.time = kNow - 71h, .type = 1}, kNow).status, "You invited 71 hours ago");
  EXPECT_EQ(itemOf({.time = kNow - 72h, .type = 3}, kNow).status, "You invited 3 days ago");
  EXPECT_EQ(itemOf({.time = kNow + 5h, .type = 7}, kNow).status, "Invited you 0 hours ago");
  // Thirteen characters, the space included, are kept before the dots.
  EXPECT_EQ(itemOf({.name = "Éléonore Deschamps"}, kNow).name, "Éléonore Desc...");
}

}  // namespace
}  // namespace screens
