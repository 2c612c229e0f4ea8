/*
 * Counts visits in the settings and shows the rating alert when enough have gathered. The answer
 * decides whether counting goes on. The settings are written at each step, so the count survives a
 * restart.
 */
#include "services/rate_me.h"

#include "core/translations.h"

namespace services {
namespace {

constexpr int kVisitsBetweenPrompts = 50;
constexpr int kSure = 0;
constexpr int kLater = 1;

}  // namespace

void RateMe::rateMe() {
  core::Settings& settings = ui_.settings;
  // Zero means that the player has decided; nothing is counted any more.
  if (settings.rateMe == 0) return;
  ++settings.rateMeCount;
  settings.write();
  if (settings.rateMeCount < kVisitsBetweenPrompts) return;

  ui_.platform.native.showAlert({core::t("alert.rate_me_title"),
                                 core::t("alert.rate_me_message"),
                                 {core::t("alert.rate_me_sure_button"), core::t("alert.rate_me_later_button"),
                                  core::t("alert.rate_me_no_thanks_button")}},
                                lifetime_.guard([this](platform::AlertAnswer answer) {
                                  // Closing without an answer leaves the count at 50, so the next
                                  // visit makes it 51 and asks again.
                                  if (answer) onAnswer(*answer);
                                }));
}

void RateMe::onAnswer(int button) {
  // Later alone keeps the prompt alive, with another fifty visits to go.
  ui_.settings.rateMe = button == kLater ? 1 : 0;
  ui_.settings.rateMeCount = 0;
  ui_.settings.write();
  if (button == kSure) ui_.platform.system.showRatePopup({ui_.config.app_id, ui_.config.bundle_id});
}

}  // namespace services
