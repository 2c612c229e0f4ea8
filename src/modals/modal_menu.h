#pragma once

#include <string>
#include <vector>

#include "modals/modal_window.h"
#include "ui/modal_button.h"

namespace uix {

struct ModalMenuItem {
  // The menu places the row. Its `icon` is a short name: the row shows the frame "modals/" + icon + "_icon". The row
  // plays no sound of its own.
  ModalButton::Options row;
  // The menu closes before the row's `onRelease` runs.
  bool closeModalOnRelease = false;
};

struct ModalMenuOptions {
  std::string title;
  std::vector<ModalMenuItem> buttons;
  // Adds the two buttons that lead to our pages on the social services.
  bool isSocial = false;
  Action onClose;
};

ModalWindow& newModalMenu(ModalStack& modals, engine::Group& parent, ModalMenuOptions options);

}  // namespace uix
