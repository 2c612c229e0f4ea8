/*
 * Shows progress by uncovering: a cover pinned to the bar's right edge narrows as the share grows,
 * and a clip keeps it within the bar. show() and fill() are independent, so a caller that changes
 * the experience has to call both, with shares from experienceShare().
 */
#include "ui/experience_track.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ui/style.h"

namespace uix {
namespace {

constexpr Rect kBar = Rect::around({}, {242, 17});

}  // namespace

float experienceShare(int experience, const core::ExperienceData& levels) {
  if (!levels.nextlevel) return 1;
  // Rounds to whole percents before clamping: 150 of 400 gives 37.5, then 38, and a share of 0.38.
  const double percent = std::round(100.0 * experience / levels.nextlevel->experience);
  return std::clamp(static_cast<float>(percent / 100), 0.0F, 1.0F);
}

ExperienceTrack::ExperienceTrack(Group& parent, const Context& ui, const Options& options)
    : Group(parent),
      cover_(add<engine::Image>(ui.image(options.cover))),
      now_(addText(kLeft)),
      level_(addText(kCenter)),
      next_(addText(kRight)) {
  position = options.position;
  clip = Clip{kBar, kBar.height / 2};
  cover_.anchor = kRight;
  cover_.position = kBar.at(kRight);
  show(options.experience, core::GetExperienceData(options.experience));
}

void ExperienceTrack::show(int experience, const core::ExperienceData& levels) {
  now_.setText(fmt::format("now {}", experience));
  level_.setText(fmt::format("\"{}\"", levels.currentlevel.name));
  next_.setText(levels.nextlevel ? fmt::format("{} next", levels.nextlevel->experience - experience) : "");
}

void ExperienceTrack::fill(float from, float to, Duration delay) {
  // The width is that of the empty part, so a share of 0.25 leaves 242 * 0.75 = 181.5 covered.
  const auto cover = [this, from, to](float way) { cover_.size.width = kBar.width * (1 - std::lerp(from, to, way)); };
  // Applied at once, because the new tween may have a delay to wait out. The earlier tween is
  // cancelled so that two do not set the same width.
  cover(0);
  filling_.cancel();
  filling_ = tween({.time = 2s, .delay = delay, .ease = engine::Ease::OutCircular}, cover);
}

ShadowText& ExperienceTrack::addText(Anchor anchor) {
  return add<ShadowText>({.font = core::bold,
                          .fontSize = 9,
                          .textColor = kGold,
                          .shadowColor = Color::grey(93),
                          .anchor = anchor,
                          .position = kBar.grownBy(-7).at(anchor)});
}

}  // namespace uix
