/*
 * Offers a message for posting in one of two ways, chosen by platform: the native share popup on
 * iOS, a web page in a modal elsewhere. Both carry the configured site link, and both can end in
 * the caller's `onShared`.
 */
#include "screens/share_post.h"

#include "base/form.h"
#include "modals/web_modal.h"

namespace screens {
namespace {

void showSharePopup(const uix::Context& ui, const std::string& message, uix::Action onShared) {
  const auto icon = ui.platform.system.directories().resources / "assets/images/icon@2x.png";
  const auto onClosed = [&ui, onShared = std::move(onShared)](bool sent) {
    // A popup closed without sending stops here, with neither the notice nor `onShared`.
    if (!sent) return;
    uix::newNotification(ui, "Twitter message posted!");
    if (onShared) onShared();
  };
  ui.platform.native.showSharePopup({.message = message, .image = icon, .link = ui.config.web_site},
                                    ui.stage.root().guard(onClosed));
}

}  // namespace

void sharePost(const Context& context, const std::string& message, uix::Action onShared) {
  if (context.ui.device.ios) return showSharePopup(context.ui, message, std::move(onShared));
  const core::Config& config = context.ui.config;
  // The text travels in a query string, so the message and the link are escaped together.
  const std::string text = base::urlEscape(message + " " + config.web_site + "/");
  uix::newWebModal(
      context.modals,
      {.title = "Twitter", .url = config.twitter_url + "intent/tweet?text=" + text, .onClose = std::move(onShared)});
}

}  // namespace screens
