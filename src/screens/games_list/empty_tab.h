#pragma once

#include "engine/node.h"
#include "ui/context.h"

namespace screens {

// The Wumpet with one of its tips, for a tab without rows.
class EmptyTab : public engine::Group {
 public:
  // It fills `area` as far as that is tall enough.
  EmptyTab(Group& parent, const uix::Context& ui, Rect area);

  void chooseTip();

 private:
  const uix::Context& ui_;
  Group& tip_;
};

}  // namespace screens
