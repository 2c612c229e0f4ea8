#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/achievement_table.h"
#include "services/net.h"

namespace services {

enum class Leaderboard { Experience, Round };

// Collects this run's unlocks for the server, and mirrors them, the levels and the server's list into the platform's
// game network. The levels themselves are in core/levels.h.
class Achievements {
 public:
  Achievements(const uix::Context& ui, Session& session, Net& net);

  // Signs in to the game network and learns the server's list.
  void Init();

  // The statistics sync. Unless forced it runs about every four hours at most.
  void Unlock(bool force);

  // Unlocks it on the game network now, and stores it.
  void UnlockSpecific(std::string_view id);

  // Keeps it for the next posted round.
  void StoreUnlock(std::string_view id);

  void PostScore(int value, Leaderboard kind);

  // The game network's weekly leaderboards, or its offline alert.
  void Show();

  // The `achievements` field of a turn.
  std::string GetStoredUnlocks(int experience);

  // The earned ones first, then the others that are not hidden.
  std::vector<AchievementDef> GetAchievementData(const std::vector<std::string>& earnedIds, bool includeStored) const;

  // Drops what belongs to the user who is signing out. The run's own unlocks stay, for the next user to report.
  void forgetUser();

 private:
  void requestStatistics(std::function<void(const ServerReply&)> onStatistics);
  void sync(const ServerReply& statistics);
  void unlockOnNetwork(const std::string& id);

  const uix::Context& ui_;
  Session& session_;
  Net& net_;
  bool signedIn_ = false;
  std::vector<std::string> networkList_;
  std::vector<std::string> storedUnlocks_;
  std::vector<std::string> serverList_;
  engine::Lifetime lifetime_;
};

}  // namespace services
