#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace core {

// Scenes are entered by these names, so that none needs to know another.
namespace scene {
inline constexpr std::string_view kLoginSelect = "menu-login-select";
inline constexpr std::string_view kLogin = "menu-login";
inline constexpr std::string_view kForgot = "menu-forgot";
inline constexpr std::string_view kGames = "menu-games";
inline constexpr std::string_view kMatch = "menu-score";
inline constexpr std::string_view kRound = "game";
inline constexpr std::string_view kTutorial = "intro";
inline constexpr std::string_view kMaintenance = "error";
inline constexpr std::string_view kTransit = "dummy";
inline constexpr std::string_view kInterstitial = "ad";
}  // namespace scene

// What lasts from launch to exit and is not stored.
struct RunState {
  std::optional<UserRecord> user;
  // The match being looked at or played.
  std::optional<GameRecord> current_game;

  // The games list's tab, from 1, and how many items each tab held when its badge was last worked out.
  int current_tab = 1;
  std::array<int, 4> badges{};

  std::optional<std::string> device_token;
  bool can_show_free_lives_banner = true;

  // Notes that one scene leaves for the next: the round decided the match; the cache was reset.
  bool gameover = false;
  bool was_restore = false;

  // Through these the showing scene hears of the back key and of a resume. It fills them, guarded, when it is entered.
  std::function<void()> move_back;
  std::function<void()> global_resume;
};

}  // namespace core
