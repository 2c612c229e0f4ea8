#pragma once

#include <span>
#include <string>

#include "ui/context.h"
#include "ui/style.h"

namespace uix {

// The first five of two weekly leaderboards side by side, with "W E E K L Y" running down between them. Its origin is
// the middle of its top edge.
class Leaderboards : public engine::Group {
 public:
  static constexpr float kHeight = 76;

  struct Options {
    std::string scoreTitle;
    std::span<const core::LeaderboardEntry> scores;
    std::span<const core::LeaderboardEntry> experience;
    float width = 280;
    float rowHeight = 12;
    // Of ranks, scores and the signed-in user's name.
    Color lightColor = kWhite;
    Color nameColor = kWhite;
    Color weeklyColor = kInk;
    Point position;
  };

  Leaderboards(Group& parent, const Context& ui, const Options& options);
};

Leaderboards& newLeaderboards(const Context& ui, engine::Group& parent, const Leaderboards::Options& options);

struct LeaderboardResetOptions {
  // The time that is left.
  std::string bl_reset;
  engine::Paint color = kWhite;
  Point position;
};

// "Leaderboards are reset in: ...", and the button that tells what the winners get.
engine::Group& newLeaderboardReset(const Context& ui, engine::Group& parent, const LeaderboardResetOptions& options);

}  // namespace uix
