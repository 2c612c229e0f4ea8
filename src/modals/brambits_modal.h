#pragma once

#include "modals/dialog_context.h"
#include "modals/modal_window.h"

namespace uix {

enum class BrambitsTab { Tools, FreeStuff, BuyBrambits };

struct BrambitsModalOptions {
  BrambitsTab tab = BrambitsTab::Tools;
  Action onClose;
};

// "Brambits and Items": spends Brambits on tools and lives, gives the free rewards and sells Brambits.
ModalWindow& newBrambitsModal(const DialogContext& context, engine::Group& parent, BrambitsModalOptions options);

}  // namespace uix
