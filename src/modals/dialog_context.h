#pragma once

#include "engine/scene.h"
#include "ui/context.h"

namespace services {
struct Services;
}

namespace uix {

class ModalStack;

// What dialogs and screens work with. All of it outlives the display tree.
struct DialogContext {
  const Context& ui;
  services::Services& services;
  ModalStack& modals;
  engine::SceneManager& scenes;
};

}  // namespace uix
