#pragma once

#include <string_view>

#include "core/levels.h"
#include "engine/shapes.h"
#include "ui/text.h"

namespace uix {

// How full the bar is, from 0 to 1 in whole percents: the share of the next level's whole threshold. It is full at the
// top level.
float experienceShare(int experience, const core::ExperienceData& levels);

// The moving part of an experience bar, centred on a picture that shows the bar full: a cover over the part that is
// still empty, and the texts for the experience, the level and what is left to the next.
class ExperienceTrack : public engine::Group {
 public:
  struct Options {
    int experience = 0;
    std::string_view cover = "exp_bar.png";
    Point position;
  };

  // It starts empty.
  ExperienceTrack(Group& parent, const Context& ui, const Options& options);

  // Sets the texts alone.
  void show(int experience, const core::ExperienceData& levels);

  // Jumps to the first share and, after the delay, eases to the second in two seconds.
  void fill(float from, float to, Duration delay = {});

 private:
  ShadowText& addText(Anchor anchor);

  engine::Image& cover_;
  ShadowText& now_;
  ShadowText& level_;
  ShadowText& next_;
  engine::Tween filling_;
};

}  // namespace uix
