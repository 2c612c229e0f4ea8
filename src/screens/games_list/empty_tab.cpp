/*
 * Lays out a mascot at the bottom of the area and a random tip in the space above it. The
 * constructor fixes both places once; chooseTip then only swaps the text inside its group, so it
 * can be called again at any time.
 */
#include "screens/games_list/empty_tab.h"

#include <fmt/format.h>

#include "core/translations.h"
#include "ui/animations.h"
#include "ui/text.h"

namespace screens {
namespace {

// Three lines, with a margin above and below.
constexpr float kTipHeight = 70;

std::string randomTipKey(const uix::Context& ui) {
  constexpr int kGeneralTips = 7;
  constexpr int kAccountTips = 2;
  // One draw covers both kinds of tip: 1 to 7 are general, while 8 and 9 become account tips 1 and
  // 2. Without a user the choice falls on "facetip".
  const int number = ui.platform.random.between(1, kGeneralTips + kAccountTips);
  if (number <= kGeneralTips) return fmt::format("tips.tip{}", number);
  const bool isNamedAccount = ui.state.user && !ui.state.user->facebook;
  return fmt::format("tips.{}{}", isNamedAccount ? "nonfacetip" : "facetip", number - kGeneralTips);
}

}  // namespace

EmptyTab::EmptyTab(Group& parent, const uix::Context& ui, Rect area) : Group(parent), ui_(ui), tip_(add<Group>()) {
  Group& mascot = uix::newReadingWumpet(ui, *this);
  // Shrinks the mascot to leave room for the tip, but never enlarges it: in an area 300 high it
  // gets at most 230.
  mascot.setScale(std::min(1.0F, (area.height - kTipHeight) / mascot.height()));
  mascot.place(kBottom, area.at(kBottom) + Point{0, 4});

  // Halfway between the top of the area and the top of the mascot, which is why the mascot must be
  // scaled and placed first.
  tip_.position = {area.center().x, (area.y + mascot.bounds().y) / 2 + 4};
  chooseTip();
}

void EmptyTab::chooseTip() {
  tip_.removeChildren();
  uix::newWrappedText(ui_, tip_,
                      {.string = core::t(randomTipKey(ui_)),
                       .limit = 50,
                       .font = core::bold,
                       .lineHeight = 1.4F,
                       .align = engine::Align::Center})
      .place(kCenter, {});
}

}  // namespace screens
