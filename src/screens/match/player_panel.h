#pragma once

#include <string>

#include "screens/match/standings.h"
#include "screens/screen.h"
#include "ui/pressable.h"
#include "ui/text.h"

namespace screens {

// A player's picture on a stand, with name, total and badges. Its origin is the middle of its top edge.
class PlayerPanel : public engine::Group {
 public:
  static constexpr float kHeight = 157;

  struct Options {
    std::string playerId;
    std::string name;
    uix::Action onStatistics;
  };

  PlayerPanel(Group& parent, const Context& context, Options options);

  // The star that adds this player to the user's friends, or takes them off.
  void addFriendToggle(const std::string& friendName);

  void update(int total, Outcome outcome);

 private:
  void addAvatar();
  void addStand(const std::string& name);
  void showOutcome(Outcome outcome);

  const Context& context_;
  std::string playerId_;
  uix::ShadowText* totalScoreLabel_ = nullptr;
  Group* badge_ = nullptr;
  Outcome outcome_ = Outcome::None;
};

}  // namespace screens
