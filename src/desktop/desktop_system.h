/*
 * Declares the clock and the system services that the game sees through the platform's interfaces.
 * DesktopSystem holds the device's description, the assets and the directories, while its actions
 * either reach the desktop or leave a flag for the event loop to read.
 */
#pragma once

#include <set>

#include "core/config.h"
#include "desktop/asset_set.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace desktop {

class SystemClock : public platform::Clock {
 public:
  platform::Timestamp now() const override;
  std::tm localTime(platform::Timestamp time) const override;
};

class DesktopSystem : public platform::System {
 public:
  // Makes the data directory and the temporary one in it, and holds the assets beside the program. Throws
  // std::runtime_error when it cannot.
  DesktopSystem(platform::DeviceInfo device, const std::filesystem::path& dataDirectory, const core::Config& config);

  const platform::DeviceInfo& device() const override { return device_; }
  const platform::Directories& directories() const override { return directories_; }

  // A window has none.
  void setStatusBar(platform::StatusBar) override {}

  void openURL(const std::string& url) override;
  // Rating has no page of its own and opens the same store page.
  void showRatePopup(const platform::StoreListing& app) override { showStorePopup(app); }
  void showStorePopup(const platform::StoreListing& app) override;
  bool saveSquareJpeg(const std::filesystem::path& picture, int side, const std::filesystem::path& target) override;
  // Only sets a flag, which is not cleared again. The event loop stops when it next looks.
  void requestExit() override { exitRequested_ = true; }
  void reportMissing(std::string_view what) override;

  bool exitRequested() const { return exitRequested_; }

 private:
  platform::DeviceInfo device_;
  // Must stay above directories_, which is built from its resources.
  AssetSet assets_;
  platform::Directories directories_;
  // Held by reference, so the config must outlive this object.
  const core::Config& config_;
  std::set<std::string> reported_;
  bool exitRequested_ = false;
};

}  // namespace desktop
