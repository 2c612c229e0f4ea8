/*
 * Carries out what the game asks of the machine: time, directories, web pages and store pages.
 * Construction finds the assets beside the program and prepares the data directory, or throws.
 * Store pages go through `openURL`, so `pageFor` has its say on those addresses too.
 */
#include "desktop/desktop_system.h"

#include <fmt/core.h>

#include "base/form.h"
#include "core/device.h"
#include "desktop/addresses.h"
#include "desktop/pictures.h"

namespace desktop {

namespace fs = std::filesystem;

// Floor rounds down even for times before the epoch, where a plain cast would round towards zero.
Timestamp SystemClock::now() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::tm SystemClock::localTime(Timestamp time) const {
  const std::time_t seconds = platform::toEpoch(time);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  return local;
}

namespace {

// Each step runs only if those before it succeeded, so the first error is the one reported.
// `create_directories` returns true only when it made the directory, so one that already exists
// keeps its permissions. An existing "tmp" is no error.
platform::Directories prepareDirectories(const fs::path& resources, const fs::path& dataDirectory) {
  std::error_code error;
  const fs::path documents = fs::absolute(dataDirectory, error);
  // It holds the player's key.
  if (!error && fs::create_directories(documents, error)) fs::permissions(documents, fs::perms::owner_all, error);
  if (!error) fs::create_directory(documents / "tmp", error);
  if (error) {
    throw std::runtime_error(fmt::format("cannot keep data in \"{}\": {}", dataDirectory.string(), error.message()));
  }
  return {.resources = resources, .documents = documents, .temporary = documents / "tmp"};
}

}  // namespace

// Resolving the link to the running program finds the assets from any working directory.
DesktopSystem::DesktopSystem(platform::DeviceInfo device, const fs::path& dataDirectory, const core::Config& config)
    : device_(std::move(device)),
      assets_(fs::canonical("/proc/self/exe").parent_path()),
      directories_(prepareDirectories(assets_.resources(), dataDirectory)),
      config_(config) {}

void DesktopSystem::openURL(const std::string& url) {
  // Without a page for this address, nothing is opened or printed.
  const auto page = pageFor(url, config_.google_play_url);
  if (page && SDL_OpenURL(page->c_str()) != 0) fmt::print(stderr, "no browser opens {}\n", *page);
}

void DesktopSystem::showStorePopup(const platform::StoreListing& app) {
  openURL(core::Device(device_).android ? config_.google_play_url + base::urlEscape(app.packageId)
                                        : config_.app_store_url + base::urlEscape(app.appId));
}

bool DesktopSystem::saveSquareJpeg(const fs::path& picture, int side, const fs::path& target) {
  return desktop::saveSquareJpeg(picture, side, target);
}

void DesktopSystem::reportMissing(std::string_view what) {
  // `second` is true only for a new name, so a repeated one is printed once.
  if (reported_.emplace(what).second) fmt::print(stderr, "missing: {}\n", what);
}

}  // namespace desktop
