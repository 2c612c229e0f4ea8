#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/achievement_ids.h"

namespace services {

namespace achievement = core::achievement;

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
