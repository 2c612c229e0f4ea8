/*
 * Empties, as a scene is left, the shared slots and services that would otherwise carry over into
 * the next one.
 */
#include "screens/screen.h"

#include "modals/modal_stack.h"
#include "services/services.h"

namespace screens {

void Screen::exitScene() {
  ui_.state.move_back = nullptr;
  ui_.state.global_resume = nullptr;
  services_.poll.pollCallback = nullptr;
  services_.live.unsubscribe();
  context_.modals.closeAllModals();
  services_.ads.hideBannerAd();
}

}  // namespace screens
