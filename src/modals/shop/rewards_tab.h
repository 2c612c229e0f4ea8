#pragma once

#include <string>
#include <string_view>

#include "modals/dialog_context.h"
#include "ui/pressable.h"

namespace uix {

// The free rewards: the daily lives of the free edition, and Brambits for inviting friends and for liking our page.
class RewardsTab : public engine::Group {
 public:
  // `onStock` comes when the user's stock has changed.
  RewardsTab(Group& parent, const DialogContext& context, Action onStock);

 private:
  struct Reward;

  void addRow(const Reward& reward);

  const DialogContext& context_;
  Action onStock_;
  float nextTop_ = 4;
};

}  // namespace uix
