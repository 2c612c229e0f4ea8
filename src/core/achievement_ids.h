/*
 * Gives each achievement id one compile-time constant, so that code using an id does not spell it
 * out. The ids share the prefix "grp.BA.", but what follows does not always match the constant's
 * name.
 */
#pragma once

#include <string_view>

// The achievements that the client unlocks by name.
namespace core::achievement {

inline constexpr std::string_view kWelcome = "grp.BA.Welcome";
inline constexpr std::string_view kFacetastic = "grp.BA.Facetastic";
inline constexpr std::string_view kSocial = "grp.BA.Social";
// The last part is all capitals here, so the id cannot be derived from the constant's name.
inline constexpr std::string_view kPremium = "grp.BA.PREMIUM";
inline constexpr std::string_view kCheater = "grp.BA.Cheater";
inline constexpr std::string_view kGenerous = "grp.BA.Generous";
inline constexpr std::string_view kJackpot = "grp.BA.Jackpot";
inline constexpr std::string_view kPromoter = "grp.BA.Promoter";
// The one id with a further dot after the prefix.
inline constexpr std::string_view kTimeWhat = "grp.BA.Time.What";
inline constexpr std::string_view kRelentless = "grp.BA.Relentless";
inline constexpr std::string_view kMaxed = "grp.BA.Maxed";
inline constexpr std::string_view kContinuity = "grp.BA.Continuity";
inline constexpr std::string_view kLinked = "grp.BA.Linked";
inline constexpr std::string_view kChained = "grp.BA.Chained";
inline constexpr std::string_view kSweeper = "grp.BA.Sweeper";

}  // namespace core::achievement
