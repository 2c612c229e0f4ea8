#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "server/api/services.h"

namespace server {

// Lets requests that arrive together share one write to the disk. Each has its own Transaction inside the group's, and
// nothing is answered until that is committed, since even a reader may have seen what the others wrote.
class CommitGroup {
 public:
  using Conclusion = std::function<void(bool isStored)>;

  explicit CommitGroup(Services& services) : services_(services) {}

  // Begins a group unless one is open.
  void open();

  // Calls `conclude` after the commit, which is at once when nothing has been written.
  void join(Conclusion conclude);

  void commit();

 private:
  bool store();

  Services& services_;
  std::optional<Transaction> transaction_;
  int changesBefore_ = 0;
  std::vector<Conclusion> members_;
};

}  // namespace server
