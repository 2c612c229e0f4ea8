#pragma once

#include "screens/match/standings.h"
#include "ui/button.h"

namespace screens {

// One round of a running match: both players' results, or the button that plays it. Its origin is its centre.
class RoundRow : public engine::Group {
 public:
  static constexpr float kHeight = 68;

  // The two large buttons dim themselves and leave their sound to these.
  struct Actions {
    uix::Action onStart;
    uix::Action onPlay;
    uix::Action onInfo;
  };

  RoundRow(Group& parent, const uix::Context& ui, int round, Actions actions);

  void update(const RoundStanding& standing);

  void flashHeart();
  void undim();

 private:
  uix::Button& addLargeButton(const std::string& label, uix::Action onRelease);
  void addLivesLine();
  void drawColumns(const RoundColumn& player, const RoundColumn& opponent);
  void drawColumn(const RoundColumn& column, Side side, bool hasWon);

  const uix::Context& ui_;
  int round_;
  uix::Action onInfo_;
  Group& rowContent_;
  uix::Button& startBtn_;
  uix::Button& playBtn_;
  uix::ShadowText& playLine_;
  Point heart_;
};

}  // namespace screens
