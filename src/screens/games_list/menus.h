#pragma once

#include "screens/screen.h"
#include "ui/pressable.h"

namespace screens {

void openSettingsMenu(const Context& context, engine::Group& screen);

// What the new-game menu tells the games list. Guard them all.
struct NewGameListener {
  uix::Action onInvitationsChanged;
  // A request for a random opponent was granted: either it waits among the invitations, or a match was made.
  std::function<void(bool isWaiting)> randomListener;
  uix::Action onStockChanged;
};

void openNewGameMenu(const Context& context, engine::Group& screen, const NewGameListener& listener);

}  // namespace screens
