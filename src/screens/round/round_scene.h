#pragma once

#include <optional>

#include "effects/background.h"
#include "screens/round/round.h"
#include "screens/screen.h"
#include "services/matches.h"

namespace screens {

// Plays the next round of `current_game`, posts its result and shows how it went.
class RoundScene : public Screen {
 public:
  RoundScene(engine::Group& parent, const Context& context, effects::Background& bg)
      : Screen(parent, context), bg_(bg) {}

  // Null when the match holds no tiles for the round.
  const Round* round() const { return round_; }

 private:
  void createScene() override;
  void enterScene() override;
  void exitScene() override;

  core::Sound music() const;
  void postRoundToServer(const game::RoundScores& scores);
  void newRoundEndedModal(const std::optional<services::TurnReply>& reply, const game::RoundScores& scores);
  void leaveWithError(std::string message);
  void goBack();
  void leave();

  effects::Background& bg_;
  // As it was when the round began, whatever a poll brings meanwhile.
  core::GameRecord game_;
  Round* round_ = nullptr;
  // The overlay or the error shows, so there is nothing left to post.
  bool concluded_ = false;
};

}  // namespace screens
