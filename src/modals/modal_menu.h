#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modals/modal_window.h"

namespace uix {

struct ModalMenuItem {
  // The row shows the frame "modals/" + icon + "_icon".
  std::string icon;
  std::string label;
  std::string description;
  std::string_view font = core::bold;
  float fontSize = 22;
  engine::Paint textColor = kWhite;
  Color shadowColor = kBlack;
  bool hasCheck = false;
  bool checked = false;
  bool hasBadge = false;
  bool hasArrow = false;
  // The menu closes before `onRelease` runs.
  bool closeModalOnRelease = false;
  // The row plays no sound of its own.
  Action onRelease;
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
