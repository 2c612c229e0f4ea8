/*
 * Sends players of the free edition to the paid one: the alert asks first, and a yes opens the
 * store page of the device's platform.
 */
#include "modals/upgrade_alert.h"

#include "core/translations.h"
#include "services/notices.h"

namespace uix {

void showUpgradeAlert(const Context& ui) {
  // The index of the second button in the list below, so the buttons must keep their order: No is
  // 0.
  static constexpr int kOpenStore = 1;
  const std::string store = ui.device.android ? "Google Play" : "App Store";
  ui.platform.native.showAlert({core::t("alert.oh_no_title"), core::t("alert.oh_no"), {"No", "Open " + store}},
                               ui.stage.root().guard([&ui](platform::AlertAnswer answer) {
                                 services::setIndicator(ui, false);
                                 if (answer == kOpenStore) openPaidEditionPage(ui);
                               }));
}

void openPaidEditionPage(const Context& ui) {
  const core::Config& config = ui.config;
  ui.platform.system.openURL(ui.device.android ? "market://details?id=" + config.paid_bundle_id
                                               : config.app_store_url + config.paid_app_id);
}

}  // namespace uix
