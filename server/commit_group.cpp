#include "server/commit_group.h"

#include <utility>

#include <fmt/core.h>

namespace server {

void CommitGroup::open() {
  if (transaction_) return;
  transaction_.emplace(services_.db);
  changesBefore_ = services_.db.changeCount();
}

void CommitGroup::join(Conclusion conclude) {
  members_.push_back(std::move(conclude));
  if (!transaction_ || services_.db.changeCount() == changesBefore_) return commit();
  if (members_.size() == 1) services_.options.defer([this] { commit(); });
}

void CommitGroup::commit() {
  const bool isStored = store();
  transaction_.reset();
  for (const Conclusion& conclude : std::exchange(members_, {})) conclude(isStored);
}

bool CommitGroup::store() {
  try {
    if (transaction_) transaction_->commit();
    return true;
  } catch (const std::exception& error) {
    services_.options.log(fmt::format("a commit failed: {}", error.what()));
    return false;
  }
}

}  // namespace server
