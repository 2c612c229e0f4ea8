#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/geometry.h"

namespace platform {

struct DeviceInfo {
  std::string model;
  std::string platformName;
  bool isSimulator = false;
  Size pixels;
  float statusBarHeight = 0;
};

struct Directories {
  // Holds assets/.
  std::filesystem::path resources;
  std::filesystem::path documents;
  // The platform may empty it at any time.
  std::filesystem::path temporary;
};

enum class StatusBar { Hidden, Dark };

// An app in the platform's store.
struct StoreListing {
  std::string appId;
  std::string packageId;
};

class System {
 public:
  virtual ~System() = default;

  virtual const DeviceInfo& device() const = 0;
  virtual const Directories& directories() const = 0;

  // The JSON of a file among the resources, which do not change while the app runs; null when it cannot be read. A
  // device may hand every app the same one.
  virtual std::shared_ptr<const base::Json> resourceJson(const std::filesystem::path& file);

  virtual void setStatusBar(StatusBar style) = 0;

  // Opens a web or store address outside the app; any other address is refused.
  virtual void openURL(const std::string& url) = 0;
  virtual void showRatePopup(const StoreListing& app) = 0;
  virtual void showStorePopup(const StoreListing& app) = 0;

  // Saves the middle square of a picture as a JPEG of that many pixels a side. False when it could not.
  virtual bool saveSquareJpeg(const std::filesystem::path& picture, int side, const std::filesystem::path& target) = 0;

  // The app ends once the running handler has returned.
  virtual void requestExit() = 0;

  // The code asked for a frame, clip or file that does not exist. A player is never told; a test fails.
  virtual void reportMissing(std::string_view what) = 0;
};

}  // namespace platform
