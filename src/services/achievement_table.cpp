/*
 * Builds the list of achievements: the fixed rows first, then one hidden row for each level but
 * the first. Each call makes a new table, so a caller can mark rows as earned and drop others, as
 * `GetAchievementData` does, without affecting anyone else. The order made here survives that
 * method's stable sort.
 */
#include "services/achievement_table.h"

#include "core/levels.h"

namespace services {

std::vector<AchievementDef> achievementTable() {
  using namespace achievement;
  std::vector<AchievementDef> table{
      {kWelcome, "Welcome", "Register a new user."},
      {kFacetastic, "Facetastic", "Login with Facebook."},
      {kSocial, "Social", "Invite a friend that isn't already registered."},
      {kPremium, "PREMIUM", "Login with the paid version of Bramblix."},
      {kCheater, "Cheater", "Use all available toolbox items in one round."},
      {kGenerous, "Generous", "Purchase any in-app toolbox item."},
      {kLinked, "Linked", "Create a linked combo."},
      {kChained, "Chained", "Create a chained combo."},
      {kJackpot, "Jackpot", "Score more than 10000 points in one round."},
      {kSweeper, "Sweeper", "Clear all tiles in one round."},
      {"grp.BA.Unbeatable", "Unbeatable", "Win 10 games in a row."},
      {kPromoter, "Promoter", "Share a round result on Twitter or Facebook using the brag buttons."},
      {kTimeWhat, "Time..What?", "Spend more than 10 minutes in the game in one go."},
      {kRelentless, "Relentless", "Fire up Bramblix 25 times."},
      {kMaxed, "Maxed", "Get a maxed multiplier."},
      {kContinuity, "Continuity", "Extend a round by more than 45 seconds."},
      {"grp.BA.Welcome.Back", "Welcome Back", "Return to the game after beeing away for a week or more."},
      {"grp.BA.Another.League", "Another League", "Beat you opponent by more than 15000 points in one game."},
      {.id = "grp.BA.Absolute.Beginner", .title = "Absolute Beginner", .hidden = true},
  };
  // The index is also the number in the text: `kLevels[1]`, the second entry, gives "Reached Level
  // 1 in Bramblix".
  for (std::size_t level = 1; level < core::kLevels.size(); ++level) {
    // The id and the title only view the text of `core::kLevels`, while the description, put
    // together here, is a string that the row owns.
    table.push_back({.id = core::kLevels[level].id,
                     .title = core::kLevels[level].name,
                     .description = "Reached Level " + std::to_string(level) + " in Bramblix",
                     .hidden = true});
  }
  return table;
}

}  // namespace services
