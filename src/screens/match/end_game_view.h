#pragma once

#include "screens/screen.h"
#include "ui/button.h"

namespace screens {

// The results of `current_game` once it has ended, with the rematch and the two brag posts. Its origin is its top left.
class EndGameView : public engine::Group {
 public:
  EndGameView(Group& parent, const Context& context);

  void update();

  Rect localBounds() const override { return children().front()->bounds(); }

 private:
  const core::GameRecord& game() const { return *context_.ui.state.current_game; }
  const core::UserRecord& user() const;
  std::string outcomeWord() const;

  Group& addBackground();
  uix::Button& addButton(std::string_view frame, const std::string& label, float x, uix::Action onRelease);
  void drawRound(int round, const core::RoundResult& player, const core::RoundResult& opponent);
  void drawTotals(const core::RoundResult& player, const core::RoundResult& opponent);

  void reinvite();
  void updateRematchButton();
  void postToFeed();
  void postToMicroBlog();

  const Context& context_;
  Group& results_;
  uix::Button& rematchBtn_;
  uix::Button& facebookBtn_;
  uix::Button& twitterBtn_;
};

}  // namespace screens
