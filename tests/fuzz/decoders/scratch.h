#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/files.h"

// Files for the decoders that read them. The game flushes each of its writes to the disk, which takes longer than a
// whole input; in a folder in memory it takes nothing.
namespace fuzz {

inline const std::filesystem::path& scratchFolder() {
  static const base::TemporaryFolder folder = [] {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) ::setenv("TMPDIR", "/dev/shm", 0);
    return base::TemporaryFolder();
  }();
  return folder.path();
}

// Without a flush: the input is read once.
inline void put(const std::filesystem::path& file, std::string_view content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

}  // namespace fuzz
