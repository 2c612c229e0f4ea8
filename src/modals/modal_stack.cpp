#include "modals/modal_stack.h"

#include "modals/modal_window.h"

namespace uix {

ModalStack::ModalStack(const Context& ui, BannerAd bannerAd)
    : ui_(ui), bannerAd_(std::move(bannerAd)), scope_(ui.stage.scheduler()) {}

void ModalStack::closeCurrentModal() {
  if (isEmpty()) {
    bannerAd_.allowAndShow();
  } else {
    top()->close();
  }
}

void ModalStack::closeAllModals() {
  if (isEmpty()) bannerAd_.allowAndShow();
  // A window's close handler may open or close others.
  std::vector<engine::Ref<ModalWindow>> topFirst;
  for (ModalWindow* window : modals_) topFirst.emplace(topFirst.begin(), *window);
  for (const auto& window : topFirst) {
    if (window) window->close();
  }
}

void ModalStack::push(ModalWindow& window) {
  bannerAd_.hide();
  if (!isEmpty()) top()->hide();
  modals_.push_back(&window);
}

void ModalStack::pop(ModalWindow& window) {
  if (std::erase(modals_, &window) > 0) revealWhatIsBelow();
}

void ModalStack::forget(ModalWindow& window) {
  // The display tree is being taken apart, so this is no time to call out.
  if (std::erase(modals_, &window) > 0) scope_.after(0ms, [this] { revealWhatIsBelow(); });
}

void ModalStack::revealWhatIsBelow() {
  if (isEmpty()) {
    bannerAd_.allowAndShow();
  } else {
    top()->show();
  }
}

}  // namespace uix
