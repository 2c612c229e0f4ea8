#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace SQLite {
class Database;
}  // namespace SQLite

namespace server {

// Copies the write-ahead log of a connection back into its file on a thread of its own, so that the thread that
// commits seldom waits for the copy and for the file to reach the disk. Should that thread fall far behind, the next
// commit copies the log in line, as SQLite does by itself.
class Checkpointer {
 public:
  // `writer` is the connection that commits; it must outlive this.
  Checkpointer(SQLite::Database& writer, const std::filesystem::path& file, bool syncToDisk);
  ~Checkpointer();
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  static int afterCommit(void* self, sqlite3* writer, const char* schema, int pagesInLog);
  bool isDueInLine(int pagesInLog);
  void work();

  sqlite3* const writer_;
  std::unique_ptr<SQLite::Database> connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool isWanted_ = false;
  bool isCopying_ = false;
  // Since the log last started again.
  bool hasCopied_ = false;
  bool isStopping_ = false;
  std::thread thread_;
};

}  // namespace server
