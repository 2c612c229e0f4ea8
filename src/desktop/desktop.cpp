/*
 * Builds the parts of the platform and draws each frame through them. The constructor hands each
 * part the earlier ones it needs, then gathers them into `platform` for the application. Members
 * are built in the order of their declaration, so moving one above a part that it uses would hand
 * it something not yet built.
 */
#include "desktop/desktop.h"

#include "core/device.h"
#include "services/achievement_table.h"

namespace desktop {
namespace {

std::string titleOfAchievement(const std::string& id) {
  for (const services::AchievementDef& achievement : services::achievementTable()) {
    if (achievement.id == id) return std::string(achievement.title);
  }
  // An id that is not in the table stands in for its own title.
  return id;
}

}  // namespace

Desktop::Desktop(const Options& options)
    : config(options.config),
      system(options.device.info, options.dataDirectory, config),
      window(config.is_premium ? "Bramblix" : "Bramblix Free", core::Device(system.device()).screen(),
             system.directories().resources / "assets/images/icon@2x.png"),
      presenter(window),
      windowCanvas(window, presenter, system.directories().resources / "assets/fonts"),
      canvas(windowCanvas, core::Device(system.device()).screen()),
      http(config.certificate),
      overlay(canvas, system),
      native(overlay, system, options.device, config),
      notifications(system.directories().documents),
      store(overlay, http, config, system.directories().documents),
      gameNetwork(overlay, clock, system.directories().documents, titleOfAchievement),
      socialNetwork(overlay, http, config, system.directories().documents),
      ads(overlay),
      platform{clock,         random, system,      canvas,        mixer, native,   http,
               notifications, store,  gameNetwork, socialNetwork, ads,   analytics} {}

// The overlay is drawn after the application and so lies over it. The canvas ends its frame before
// the presenter does, since it draws through windowCanvas onto the presenter.
void Desktop::draw(platform::Application& application) {
  presenter.beginFrame();
  application.draw();
  overlay.stage().draw();
  canvas.endFrame();
  presenter.endFrame();
  windowCanvas.forgetIdleTexts();
  overlay.framePresented();
}

}  // namespace desktop
