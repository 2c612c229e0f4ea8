#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// The platform's achievements and leaderboards.
class GameNetwork {
 public:
  virtual ~GameNetwork() = default;

  virtual void init(const std::string& provider, std::function<void(bool signedIn)> onAnswer) = 0;

  // The ids that the player has unlocked; nothing when they could not be loaded.
  virtual void loadAchievements(std::function<void(std::optional<std::vector<std::string>>)> onLoaded) = 0;

  // Completes the achievement and shows its banner. `onUnlocked` comes only when that worked.
  virtual void unlockAchievement(const std::string& id, std::function<void()> onUnlocked) = 0;

  // The part of the screen that the game leaves free for those banners, however they are laid out. Until the game
  // has given it, they wait.
  virtual void setBannerArea(Rect area) = 0;

  virtual void setHighScore(const std::string& leaderboard, std::int64_t value) = 0;
  virtual void showLeaderboards(const std::string& timeScope) = 0;
};

}  // namespace platform
