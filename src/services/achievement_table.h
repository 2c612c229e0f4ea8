#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// The achievements that the client unlocks by name.
namespace achievement {
inline constexpr std::string_view kWelcome = "grp.BA.Welcome";
inline constexpr std::string_view kFacetastic = "grp.BA.Facetastic";
inline constexpr std::string_view kSocial = "grp.BA.Social";
inline constexpr std::string_view kPremium = "grp.BA.PREMIUM";
inline constexpr std::string_view kCheater = "grp.BA.Cheater";
inline constexpr std::string_view kGenerous = "grp.BA.Generous";
inline constexpr std::string_view kJackpot = "grp.BA.Jackpot";
inline constexpr std::string_view kPromoter = "grp.BA.Promoter";
inline constexpr std::string_view kTimeWhat = "grp.BA.Time.What";
inline constexpr std::string_view kRelentless = "grp.BA.Relentless";
inline constexpr std::string_view kMaxed = "grp.BA.Maxed";
inline constexpr std::string_view kContinuity = "grp.BA.Continuity";
}  // namespace achievement

struct AchievementDef {
  std::string_view id;
  std::string_view title;
  std::string description;
  // Not listed until it is earned.
  bool hidden = false;
  bool earned = false;
};

// All of them in the order of display, none earned.
std::vector<AchievementDef> achievementTable();

}  // namespace services
