#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "base/json.h"
#include "server/api/attempt_limiter.h"
#include "server/api/providers.h"
#include "server/data/database.h"
#include "server/options.h"
#include "server/storage_signature.h"

namespace server {

// What outlives a request.
struct Services {
  explicit Services(Options chosen);

  std::string clientConfiguration() const;

  const Options options;
  Database db;
  const StorageKeys storageKeys;
  const std::string subscribeKey;
  const std::string publishKey;
  std::mt19937_64 dealer;

  // The weekly boards as they were last read, while nothing that they show has changed.
  struct Standings {
    std::int64_t week = 0;
    std::int64_t watchedChanges = 0;
    std::shared_ptr<const base::Json> boards;
  };
  Standings standings;

  AttemptLimiter attemptsByName{10, std::chrono::minutes(5)};
  AttemptLimiter attemptsByAddress{120, std::chrono::minutes(1)};

  // Null when there is none to ask.
  const std::unique_ptr<SocialNetwork> social;
  const std::unique_ptr<Store> store;
};

}  // namespace server
