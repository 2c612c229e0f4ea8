/*
 * Draws short texts on small pictures: a plate whose text is set when it is made, and a badge
 * whose number can change. Every change of the number goes through setValue(), which keeps the
 * value, the text and the frame in step.
 */
#include "ui/signs.h"

#include <algorithm>

#include "ui/style.h"

namespace uix {

engine::Group& newPlateSign(const Context& ui, engine::Group& parent, const std::string& text, Point position) {
  auto& sign = parent.add<engine::Group>();
  sign.position = position;
  const auto& plate = sign.add<engine::Image>(ui.frame("game/plate"));
  sign.add<ShadowText>({.string = text,
                        .font = core::bold,
                        .fontSize = 8,
                        .textColor = kGold,
                        .shadowX = 0,
                        .shadowY = -0.3F,
                        .shrinkToWidth = plate.width() - 8});
  return sign;
}

DigitBadge::DigitBadge(Group& parent, const Context& ui, int value)
    : Group(parent),
      badge_(add<engine::Sprite>(ui.sheetNew, "badges/03")),
      text_(add<ShadowText>({.font = core::bold, .fontSize = 8, .shadowX = 0, .shrinkToWidth = 19})) {
  setValue(value);
}

void DigitBadge::setValue(int value) {
  value_ = value;
  text_.setText(std::to_string(value));
  // Chosen by the count of characters, so 42 takes frame 1 and 100 takes frame 2; the text has to
  // be set first.
  badge_.showFrame(text_.getText().size() < 3 ? 1 : 2);
}

void DigitBadge::decrease() {
  // Stops at zero: 5 gives 4, while 1 and 0 both give 0.
  setValue(std::max(value_, 1) - 1);
}

DigitBadge& newDigitBadge(const Context& ui, engine::Group& parent, int value, Point position) {
  auto& badge = parent.add<DigitBadge>(ui, value);
  badge.position = position;
  return badge;
}

}  // namespace uix
