#pragma once

#include <string>

#include "modals/modal_window.h"

namespace uix {

struct WebModalOptions {
  std::string title = "Bramblix";
  // Our web site unless given.
  std::string url;
  // The page is gone by then.
  Action onClose;
};

// A web page in a window. It belongs to no scene, so guard `onClose`.
ModalWindow& newWebModal(ModalStack& modals, WebModalOptions options);

}  // namespace uix
