#include "server/data/checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {
namespace {

// In pages of the log. Each copy walks every page written since the last, and waits for the file to reach the disk.
constexpr int kPagesToCopy = 4000;
constexpr int kPagesToCopyInLine = 4 * kPagesToCopy;

}  // namespace

Checkpointer::Checkpointer(SQLite::Database& writer, const std::filesystem::path& file, bool syncToDisk)
    : writer_(writer.getHandle()),
      connection_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX)) {
  // The copy must be on the disk before the log that it replaces can be written over.
  connection_->exec(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  sqlite3_wal_hook(writer_, afterCommit, this);
  thread_ = std::thread([this] { work(); });
}

Checkpointer::~Checkpointer() {
  {
    const std::scoped_lock lock(mutex_);
    isStopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_wal_hook(writer_, nullptr, nullptr);
}

int Checkpointer::afterCommit(void* self, sqlite3* writer, const char* schema, int pagesInLog) {
  if (static_cast<Checkpointer*>(self)->isDueInLine(pagesInLog)) {
    sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  return SQLITE_OK;
}

// The log starts again from its beginning only once all of it has been copied, and while this thread copies, the
// writer adds to it. So the writer copies the rest itself, which is little.
bool Checkpointer::isDueInLine(int pagesInLog) {
  const std::scoped_lock lock(mutex_);
  if (pagesInLog < kPagesToCopy) {
    hasCopied_ = false;
    return false;
  }
  if (isCopying_) return false;
  if (hasCopied_ || pagesInLog >= kPagesToCopyInLine) return true;
  isWanted_ = true;
  wake_.notify_one();
  return false;
}

void Checkpointer::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return isWanted_ || isStopping_; });
    if (isStopping_) return;
    isWanted_ = false;
    isCopying_ = true;
    lock.unlock();
    sqlite3_wal_checkpoint_v2(connection_->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    isCopying_ = false;
    hasCopied_ = true;
  }
}

}  // namespace server
