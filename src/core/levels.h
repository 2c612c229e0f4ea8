/*
 * Turns an experience total into the level it has reached and the level after it, by one scan of a
 * table fixed at compile time.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace core {

struct ExperienceLevel {
  std::string_view id;
  std::string_view name;
  int experience = 0;
};

// Thresholds must start at 0 and rise, since the scan stops at the first one above the total.
inline constexpr std::array<ExperienceLevel, 11> kLevels{{
    {"grp.BA.L0", "Absolute Beginner", 0},
    {"grp.BA.L1", "Getting Started", 1000},
    {"grp.BA.L2", "Novice Bramblixer", 4500},
    {"grp.BA.L3", "Average Bramblixer", 9000},
    {"grp.BA.L4", "Good Bramblixer", 18000},
    {"grp.BA.L5", "Great Bramblixer", 36000},
    {"grp.BA.L6", "Awesome Bramblixer", 72000},
    {"grp.BA.L7", "World Class Bramblixer", 144000},
    {"grp.BA.L8", "Master Bramblixer", 288000},
    {"grp.BA.L9", "Grand Master Bramblixer", 576000},
    {"grp.BA.L10", "Alien", 1152000},
}};

struct ExperienceData {
  ExperienceLevel currentlevel;
  // Nothing at the top level.
  std::optional<ExperienceLevel> nextlevel;
};

constexpr ExperienceData GetExperienceData(int experience) {
  ExperienceData data{.currentlevel = kLevels.front()};
  for (const ExperienceLevel& level : kLevels) {
    // A total of 5000 passes 0, 1000 and 4500 and stops at 9000, so L2 is current and L3 is next.
    // A threshold met exactly counts as reached, and a negative total gives L0 as both.
    if (level.experience > experience) return {data.currentlevel, level};
    data.currentlevel = level;
  }
  return data;
}

constexpr std::string_view GetLevelName(int experience) {
  return GetExperienceData(experience).currentlevel.name;
}

}  // namespace core
