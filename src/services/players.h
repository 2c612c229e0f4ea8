#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/net.h"

namespace services {

struct FoundPlayer {
  std::string id;
  std::string player;
  int experience = 0;
};

struct StatisticsReply {
  std::string user_id;
  std::string user_name;
  int experience = 0;
  std::vector<std::string> achievements;
  std::vector<core::LeaderboardEntry> blg;
  std::vector<core::LeaderboardEntry> ble;
  std::optional<std::string> bl_reset;
};

// Questions about other players. Both show the activity indicator while they run, and fail in silence. Guard the
// listeners.
class Players {
 public:
  Players(Session& session, Net& net) : session_(session), net_(net) {}

  // A refusal reads as nobody found.
  void search(const std::string& query, std::function<void(const std::vector<FoundPlayer>&)> onFound);

  void statistics(const std::string& userId, std::function<void(const StatisticsReply&)> onStatistics);

 private:
  Session& session_;
  Net& net_;
};

}  // namespace services
