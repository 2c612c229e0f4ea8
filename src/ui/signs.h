#pragma once

#include <string>

#include "engine/sprite.h"
#include "ui/text.h"

namespace uix {

// A small plate with a caption.
engine::Group& newPlateSign(const Context& ui, engine::Group& parent, const std::string& text, Point position = {});

// A count on a round badge, which widens for three characters or more.
class DigitBadge : public engine::Group {
 public:
  DigitBadge(Group& parent, const Context& ui, int value);

  void setValue(int value);
  int getValue() const { return value_; }
  // Not below 0.
  void decrease();
  bool hasItemsLeft() const { return value_ > 0; }

 private:
  engine::Sprite& badge_;
  ShadowText& text_;
  int value_ = 0;
};

DigitBadge& newDigitBadge(const Context& ui, engine::Group& parent, int value, Point position = {});

}  // namespace uix
