#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "desktop/native/overlay.h"
#include "platform/game_network.h"

namespace desktop {

// A game network of one player, who is always signed in. It lives in the data directory.
class SandboxGameNetwork : public platform::GameNetwork {
 public:
  using TitleOf = std::function<std::string(const std::string& achievementId)>;

  SandboxGameNetwork(Overlay& overlay, const platform::Clock& clock, const std::filesystem::path& folder,
                     TitleOf titleOf);

  void init(const std::string& provider, std::function<void(bool signedIn)> onAnswer) override;
  void loadAchievements(std::function<void(std::optional<std::vector<std::string>>)> onLoaded) override;
  void unlockAchievement(const std::string& id, std::function<void()> onUnlocked) override;
  void setBannerArea(Rect area) override;
  void setHighScore(const std::string& leaderboard, std::int64_t value) override;

  // Shows the week beside all time, whichever is asked for.
  void showLeaderboards(const std::string& timeScope) override;

 private:
  struct Board {
    std::int64_t best = 0;
    std::int64_t week = 0;
    std::int64_t bestOfWeek = 0;
  };

  std::int64_t thisWeek() const;
  void showFirstBanner();
  void addLeaderboards(engine::Group& body) const;
  bool save() const;

  Overlay& overlay_;
  const platform::Clock& clock_;
  std::filesystem::path file_;
  TitleOf titleOf_;
  std::vector<std::string> achievements_;
  std::map<std::string, Board> boards_;
  std::deque<std::string> banners_;
  std::optional<Rect> bannerArea_;
};

}  // namespace desktop
