/*
 * Puts word of an outcome before the player and moves the game on to a scene by way of the transit
 * scene. Nothing is kept here between calls.
 */
#include "services/notices.h"

#include "core/translations.h"

namespace services {

void setIndicator(const uix::Context& ui, bool shown) {
  ui.platform.native.setActivityIndicator(shown);
}

void notifySuccess(const uix::Context& ui, std::string text, uix::NotificationSound sound) {
  if (!text.empty()) uix::newNotification(ui, std::move(text), uix::NotificationKind::Success, sound);
}

void notifyError(const uix::Context& ui, std::string text) {
  if (!text.empty()) uix::newNotification(ui, std::move(text), uix::NotificationKind::Error);
}

std::string generalFailure() {
  return core::t("notification.unable_complete_request");
}

void showNotice(const uix::Context& ui, Notice notice) {
  // The listener moves into the alert's closure because it must outlive this call. With a single
  // button the answer tells nothing, so it is dropped.
  ui.platform.native.showAlert({core::t(notice.title), std::move(notice.message), {core::t(notice.button)}},
                               [onClosed = std::move(notice.onClosed)](platform::AlertAnswer) { tell(onClosed); });
}

void goThroughTransit(engine::SceneManager& scenes, std::string_view name) {
  // Set first, so that the name is in place whenever the transit scene looks for it.
  scenes.nextScene = name;
  scenes.gotoScene(core::scene::kTransit);
}

}  // namespace services
