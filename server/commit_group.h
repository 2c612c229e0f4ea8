#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "server/api/services.h"

namespace server {

// Lets requests that arrive together share one write to the disk. Each has its own Transaction inside the group's, and
// nothing is concluded until that is durable, since even a reader may have seen what the others wrote. When the log is
// synced in the background, the next group runs meanwhile, and its members wait for a sync that began after their own
// commit. A reader that comes while nothing waits for the disk is concluded at once.
class CommitGroup {
 public:
  using Conclusion = std::function<void(bool isStored)>;

  // Makes durable whatever was committed before it. Throws when it cannot.
  explicit CommitGroup(Services& services);

  // Begins a group unless one is open.
  void open();

  // Calls `conclude` once the group is committed and durable.
  void join(Conclusion conclude);

  void commit();

  // Calls `conclude` once everything committed so far, in a group or not, is durable.
  void afterDurable(Conclusion conclude);

 private:
  bool store();
  void sync();
  void finishSync(bool isDurable);

  Services& services_;
  std::optional<Transaction> transaction_;
  int changesBefore_ = 0;
  std::vector<Conclusion> members_;

  // The database's count of changes when the last sync began; what came after needs another.
  int changesSynced_ = 0;
  bool isSyncing_ = false;
  std::vector<Conclusion> syncing_;
  std::vector<Conclusion> waiting_;
  // Once a sync has failed, nothing can be vouched for until the server starts again.
  bool hasDiskFailed_ = false;
};

}  // namespace server
