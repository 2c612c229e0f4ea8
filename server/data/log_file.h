#pragma once

#include <filesystem>

namespace server {

// The database's write-ahead log, opened a second time so that another thread can wait for it to reach the disk while
// the database goes on writing. Every commit that is in the log when `sync` begins is durable once it returns true.
// SQLite removes the log only when its last connection closes, so the file stays the same while the database is open.
class LogFile {
 public:
  // Throws when there is no such file.
  explicit LogFile(const std::filesystem::path& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // From any thread. False when the disk has failed, after which nothing written since the last true is certain.
  bool sync() const;

 private:
  int file_;
};

}  // namespace server
