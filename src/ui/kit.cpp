/*
 * Builds the shared services in the order they depend on each other and ties them into one
 * Context. Members are initialised in the order the class declares them, so that order matters:
 * the settings must be there before the device, the device before the assets and the stage, and
 * the stage before the audio, which uses its scheduler.
 */
#include "ui/kit.h"

#include <algorithm>

#include "ui/notifications.h"

namespace uix {
namespace {

// What an iPhone keeps free for its status bar. An Android device keeps no less, shown or hidden, so that what is
// anchored at the top stands as far from the edge as on the other devices.
constexpr float kLeastRoomAtTheTop = 20;

core::Device deviceFor(const platform::DeviceInfo& info, const core::SettingValues& settings) {
  core::Device device(info);
  if (device.android) {
    // A bar 48 high gives 22, which stands; one 40 high gives 18 and is raised to 20, as is the 0
    // of any setting other than 1.
    const float statusBar = settings.statusbar == 1 ? info.statusBarHeight / 2 - 2 : 0;
    device.statusBarHeight = std::max(statusBar, kLeastRoomAtTheTop);
  }
  return device;
}

std::filesystem::path assetFolder(const platform::System& system) {
  return system.directories().resources / "assets";
}

engine::Assets::Options assetOptions(platform::System& system, const core::Device& device) {
  // The callbacks keep a reference to the system, which therefore has to outlive the Assets.
  return {.folder = assetFolder(system),
          .variants = core::contentConfigurationFor(system.device()).variants,
          .leastScale = std::min(1 / device.scale, 2.0F),
          .onMissing = [&system](std::string_view what) { system.reportMissing(what); },
          .readJson = [&system](const std::filesystem::path& file) { return system.resourceJson(file); }};
}

}  // namespace

// The context refers to the members themselves, so a Kit must stay where it was made.
Kit::Kit(const platform::Platform& platform, core::Config config)
    : platform_(platform),
      config_(std::move(config)),
      settings_(platform.system.directories().documents),
      device_(deviceFor(platform.system.device(), settings_)),
      assets_(platform.canvas, assetOptions(platform.system, device_)),
      stage_(platform.canvas, assets_, device_.screen()),
      audio_(platform.mixer, stage_.scheduler(), settings_, assetFolder(platform.system) / "audio"),
      notifications_(std::make_unique<Notifications>()),
      context_{.platform = platform_,
               .config = config_,
               .device = device_,
               .settings = settings_,
               .state = state_,
               .audio = audio_,
               .stage = stage_,
               .sheetNew = assets_.newImageSheet("x-sprites"),
               .sheetAchievements = assets_.newImageSheet("x-sprites-achievements"),
               .notifications = *notifications_} {}

// Defined here, where Notifications is a complete type, as the unique_ptr needs in order to delete
// it.
Kit::~Kit() = default;

}  // namespace uix
