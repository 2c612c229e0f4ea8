#pragma once

#include <filesystem>

namespace desktop {

// The build writes each new set of pictures beside the older ones, points assets/ at it in one step, and removes a set
// only when no program holds it. Holding the set that assets/ leads to at the start keeps every picture of the run, and
// every page that is loaded late, true to the frame tables read early.
class AssetSet {
 public:
  // `folder` holds assets/: a link to a set, or a plain folder. Throws std::runtime_error when there is none.
  explicit AssetSet(const std::filesystem::path& folder);
  ~AssetSet();
  AssetSet(const AssetSet&) = delete;
  AssetSet& operator=(const AssetSet&) = delete;

  // Holds assets/, which stays as it is for as long as this lives.
  const std::filesystem::path& resources() const { return resources_; }

 private:
  std::filesystem::path resources_;
  int held_ = -1;
};

}  // namespace desktop
