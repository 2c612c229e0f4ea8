/*
 * Joins a tool's sprite, its badge of remaining uses and its press handling. A release runs the
 * action only while uses are left; the action's owner then calls setActive() or spend() to show
 * the outcome.
 */
#include "screens/round/tool_button.h"

#include <fmt/core.h>

namespace screens {
namespace {

std::vector<engine::Sprite::Sequence> clipsOf(const ToolButton::Options& options) {
  return {{.name = "normal", .frames = fmt::format("game/{}/normal", options.frames), .loopCount = 1},
          {.name = "active",
           .frames = fmt::format("game/{}/active", options.frames),
           .time = 1s,
           .loopCount = options.staysArmed ? engine::Sprite::kForever : 1}};
}

}  // namespace

ToolButton::ToolButton(Group& parent, const Options& options)
    : Pressable(parent),
      sprite_(add<engine::Sprite>(options.ui.sheetNew, clipsOf(options))),
      badge_(uix::newDigitBadge(options.ui, *this, options.uses, {20, 18})),
      staysArmed_(options.staysArmed) {
  uix::newPlateSign(options.ui, *this, options.sign, {0, 34});
  badge_.toFront();
  onRelease = [this, action = options.action] {
    if (hasItemsLeft()) action();
  };
}

// This changes the look and the flag but doesn't hold back a release, so an action that depends on
// it has to ask isEnabled().
void ToolButton::setState(bool enabled) {
  enabled_ = enabled;
  sprite_.alpha = badge_.alpha = enabled ? 1 : 0.2F;
}

void ToolButton::setActive(bool active) {
  // A timer left from an earlier spend() would otherwise cut the new clip short.
  comingToRest_.cancel();
  sprite_.playClip(active ? "active" : "normal");
}

void ToolButton::spend() {
  badge_.decrease();
  setActive(!staysArmed_);
  // Set after setActive(), which cancels this timer. The 1 s clip has played out when the tool
  // comes to rest at 1.5 s.
  if (!staysArmed_) comingToRest_ = after(1500ms, [this] { setActive(false); });
}

}  // namespace screens
