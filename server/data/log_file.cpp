/*
 * Syncs a file through a descriptor of its own, held for the object's life.
 */
#include "server/data/log_file.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace server {

LogFile::LogFile(const std::filesystem::path& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (file_ < 0) throw std::runtime_error("cannot open " + path.string());
}

LogFile::~LogFile() {
  ::close(file_);
}

bool LogFile::sync() const {
  int result = 0;
  // EINTR means a signal cut the wait short, not that the disk failed.
  do {
    result = ::fdatasync(file_);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

}  // namespace server
