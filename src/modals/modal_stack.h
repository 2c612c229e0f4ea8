#pragma once

#include <vector>

#include "ui/context.h"
#include "ui/pressable.h"

namespace uix {

class ModalWindow;

// The open windows, bottom first. Only the top one is visible, and the ad banner stays hidden while there is any.
class ModalStack {
 public:
  struct BannerAd {
    Action hide;
    Action allowAndShow;
  };

  ModalStack(const Context& ui, BannerAd bannerAd);

  const Context& ui() const { return ui_; }

  std::size_t size() const { return modals_.size(); }
  bool isEmpty() const { return modals_.empty(); }
  // Null when none is open.
  ModalWindow* top() const { return modals_.empty() ? nullptr : modals_.back(); }

  void closeCurrentModal();
  // Top first.
  void closeAllModals();

  engine::Watch watch() const { return scope_.watch(); }

 private:
  friend class ModalWindow;

  void push(ModalWindow& window);
  void pop(ModalWindow& window);
  // For a window that goes with its scene without having been closed.
  void forget(ModalWindow& window);
  void revealWhatIsBelow();

  const Context& ui_;
  BannerAd bannerAd_;
  std::vector<ModalWindow*> modals_;
  engine::Scope scope_;
};

}  // namespace uix
