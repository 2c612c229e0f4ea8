#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

enum class Readers { Anyone, OwnerOnly };

// Writes a temporary file, flushes it to the disk and renames it, so that after a crash or on a full disk `path` holds
// either all of the old content or all of the new. False when it still holds the old.
bool writeFile(const std::filesystem::path& path, std::string_view content, Readers readers = Readers::Anyone);

// Renames a damaged file to a free name that ends in ".damaged", so that it can be made anew without being lost.
bool setAside(const std::filesystem::path& path);

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace base
