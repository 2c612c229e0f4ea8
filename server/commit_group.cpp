/*
 * Collects the conclusions of requests while a shared transaction is open, commits it, and passes
 * them on to a sync of the log. A conclusion moves from `members_` to `waiting_` at the commit,
 * and to `syncing_` when a sync takes it up. A failed commit concludes its members with false at
 * once.
 */
#include "server/commit_group.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "server/data/log_file.h"

namespace server {
namespace {

void concludeAll(std::vector<CommitGroup::Conclusion>& conclusions, bool isStored) {
  // The list is emptied before the first call, so a conclusion may add to it without disturbing
  // this loop.
  for (const CommitGroup::Conclusion& conclude : std::exchange(conclusions, {})) conclude(isStored);
}

}  // namespace

CommitGroup::CommitGroup(Services& services) : services_(services), changesSynced_(services.db.changeCount()) {
  const auto& log = services_.db.log();
  if (log && !log->sync()) throw std::runtime_error("cannot sync the database's log");
}

void CommitGroup::open() {
  if (transaction_) return;
  transaction_.emplace(services_.db);
  changesBefore_ = services_.db.changeCount();
}

void CommitGroup::join(Conclusion conclude) {
  members_.push_back(std::move(conclude));
  // With no change since the group opened there is nothing to share, so it ends now. Otherwise the
  // first member to stay schedules the commit, and later ones join it without scheduling another.
  if (!transaction_ || services_.db.changeCount() == changesBefore_) return commit();
  if (members_.size() == 1) services_.options.defer([this] { commit(); });
}

void CommitGroup::commit() {
  const bool isStored = store();
  // If the commit failed, destroying the transaction rolls it back. This comes before any
  // conclusion runs, so that one of them may open a new group.
  transaction_.reset();
  std::vector<Conclusion> members = std::exchange(members_, {});
  if (!isStored) return concludeAll(members, false);
  for (Conclusion& conclude : members) waiting_.push_back(std::move(conclude));
  sync();
}

void CommitGroup::afterDurable(Conclusion conclude) {
  waiting_.push_back(std::move(conclude));
  sync();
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

// One sync at a time; those who come while it runs share the next.
void CommitGroup::sync() {
  if (isSyncing_) return;
  const auto& log = services_.db.log();
  if (!log || services_.db.changeCount() == changesSynced_) return concludeAll(waiting_, !hasDiskFailed_);
  changesSynced_ = services_.db.changeCount();
  isSyncing_ = true;
  syncing_ = std::exchange(waiting_, {});
  // The background step uses only its own copy of the log's pointer; the group's members are left
  // to the function that it returns.
  services_.options.background(Lane::Sync, [this, log]() -> std::function<void()> {
    const bool isDurable = log->sync();
    return [this, isDurable] { finishSync(isDurable); };
  });
}

void CommitGroup::finishSync(bool isDurable) {
  if (!isDurable && !hasDiskFailed_) {
    hasDiskFailed_ = true;
    services_.options.log("the database's log could not be synced; restart the server");
  }
  // Cleared before the calls below; while it is set, `sync` returns at once and those in
  // `waiting_` would never be taken up.
  isSyncing_ = false;
  concludeAll(syncing_, !hasDiskFailed_);
  sync();
}

}  // namespace server
