/*
 * Stacks plate, label, track and divider in one group, with heights measured down from the plate's
 * top edge.
 */
#include "modals/exp_bar.h"

#include "ui/experience_track.h"
#include "ui/style.h"

namespace uix {

engine::Group& newExpBar(const Context& ui, engine::Group& parent, int experience) {
  auto& bar = parent.add<engine::Group>();
  auto& plate = bar.add<engine::Image>(ui.image("exp_bar_bg.png"));
  plate.anchor = kTop;
  addExpBarLabel(bar, {0, 10.5});
  bar.add<ExperienceTrack>(ui, ExperienceTrack::Options{.experience = experience, .position = {0, 28}})
      .fill(1, experienceShare(experience, core::GetExperienceData(experience)), 1s);
  // Placed from the plate's real height, so that the divider stays 5 below it when the picture
  // changes.
  bar.add<engine::Image>(ui.frame("modals/divider")).place(kTop, {0, plate.height() + 5});
  return bar;
}

void addExpBarLabel(engine::Group& parent, Point position) {
  parent.add<ShadowText>(
      {.string = "Experience Bar", .font = core::bold, .fontSize = 10, .textColor = kGold, .position = position});
}

}  // namespace uix
