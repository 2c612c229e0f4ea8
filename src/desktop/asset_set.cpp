#include "desktop/asset_set.h"

#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A set is only ever being removed when a newer one is already in place, so a look that finds the set gone, on the way
// to it or once there, is taken again and finds that one.
constexpr int kLooks = 5;

}  // namespace

AssetSet::AssetSet(const fs::path& folder) {
  for (int look = 0; look < kLooks; ++look) {
    std::error_code error;
    const fs::path assets = fs::canonical(folder / "assets", error);
    if (error) continue;
    held_ = ::open(assets.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held_ < 0) continue;
    // The build writes the list of frames last, and removes a set under its lock, so once the lock is taken the list
    // is there unless the set is gone.
    if (::flock(held_, LOCK_SH | LOCK_NB) == 0 && ::faccessat(held_, "frames.txt", F_OK, 0) == 0) {
      resources_ = assets.parent_path();
      return;
    }
    ::close(std::exchange(held_, -1));
  }
  throw std::runtime_error(fmt::format("there is no folder \"assets\" in {}", folder.string()));
}

AssetSet::~AssetSet() {
  ::close(held_);
}

}  // namespace desktop
