/*
 * Puts a native web view into a modal window on the stage's root and removes it when the window is
 * about to close.
 */
#include "modals/web_modal.h"

#include "engine/native_view.h"

namespace uix {
namespace {

class WebModal : public ModalWindow {
 public:
  // Only title and onClose are moved out for the base, so options.url is still whole when addPage
  // reads it.
  WebModal(Group& parent, ModalStack& modals, WebModalOptions options)
      : ModalWindow(parent, modals, {std::move(options.title), std::move(options.onClose)}),
        page_(addPage(modals.ui(), options.url)) {}

 private:
  engine::NativeView& addPage(const Context& ui, const std::string& url) {
    auto& page = content().add<engine::NativeView>(
        kBody.size(), ui.platform.native.newWebView(url.empty() ? ui.config.web_site : url));
    page.position = kBody.center();
    return page;
  }

  void willClose() override { page_.remove(); }

  engine::NativeView& page_;
};

}  // namespace

ModalWindow& newWebModal(ModalStack& modals, WebModalOptions options) {
  return modals.ui().stage.root().add<WebModal>(modals, std::move(options));
}

}  // namespace uix
