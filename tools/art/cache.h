#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace art {

// Replaces the file in one step, so that no reader sees half of it, and makes its folder. Throws when it cannot.
void writeFile(const std::filesystem::path& path, std::string_view content);

// Results filed under a digest of everything that they were made from. Threads and builds may share one folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::string fetch(const std::string& recipe, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace art
