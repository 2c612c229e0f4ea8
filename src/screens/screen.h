#pragma once

#include "engine/scene.h"
#include "modals/dialog_context.h"

namespace screens {

using Context = uix::DialogContext;

// A scene of the game.
class Screen : public engine::Scene {
 public:
  Screen(engine::Group& parent, const Context& context)
      : Scene(parent), context_(context), ui_(context.ui), services_(context.services) {}

 protected:
  // Undoes what any screen may have set up: the handler slots, its dialogs, the live channel and the ad banner. An
  // override calls it too.
  void exitScene() override;

  const Context& context_;
  const uix::Context& ui_;
  services::Services& services_;
};

}  // namespace screens
