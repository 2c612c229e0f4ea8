/*
 * Builds the state that requests share and the settings that tell a client how to reach it. The
 * constructor opens the database, then reads or creates in it the storage keys and the keys of the
 * live channel. The settings repeat those same stored keys, so what a client is given matches what
 * the server compares against. Sandbox mode adds a social network and a store, and the addresses
 * that belong to them.
 */
#include "server/api/services.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "server/sandbox/social.h"
#include "server/sandbox/store.h"

namespace server {
namespace {

// Each byte gives two digits, so 20 digits take 10 random bytes. Ask for an even number: 21 would
// also give 20.
std::string randomHex(std::size_t digits) {
  return base::hex(base::randomBytes(digits / 2));
}

// Fresh values are made at each start, but `secret` keeps the first one stored under a name and
// returns that, so the keys survive a restart.
StorageKeys storageKeysIn(Database& db) {
  return {.region = "us-east-1",
          .accessKeyId = db.secret("storage_access_key_id", base::upper(randomHex(20))),
          .secretKey = db.secret("storage_secret_key", randomHex(40))};
}

std::mt19937_64 dealerFor(const Options& options) {
  if (options.dealSeed) return std::mt19937_64(*options.dealSeed);
  const std::string entropy = base::randomBytes(32);
  std::seed_seq seed(entropy.begin(), entropy.end());
  return std::mt19937_64(seed);
}

}  // namespace

// Members are initialised in the order of their declaration in the struct. `options` and `db` must
// stay ahead of the rest, which read them; `chosen` has been moved from by then.
Services::Services(Options chosen)
    : options(std::move(chosen)),
      db(options.dataDir, options.syncToDisk, options.databaseUri),
      storageKeys(storageKeysIn(db)),
      subscribeKey(db.secret("live_subscribe_key", "sub-" + randomHex(32))),
      publishKey(db.secret("live_publish_key", "pub-" + randomHex(32))),
      dealer(dealerFor(options)),
      social(options.sandbox ? sandbox::makeSocialNetwork(db) : nullptr),
      store(options.sandbox ? sandbox::makeStore(db) : nullptr) {}

std::string Services::clientConfiguration() const {
  base::Json settings = {{"server", options.plainUrl},
                         {"secure", options.secureUrl},
                         {"live_origin", options.plainUrl + "live/"},
                         {"live_subscribe_key", subscribeKey},
                         {"live_publish_key", publishKey},
                         {"storage_url", options.plainUrl + "storage/bramblix/"},
                         {"storage_endpoint", options.secureUrl + "storage/"},
                         {"storage_region", storageKeys.region},
                         {"storage_access_key_id", storageKeys.accessKeyId},
                         {"storage_secret_key", storageKeys.secretKey}};
  if (!options.trustedCertificate.empty()) settings["certificate"] = options.trustedCertificate.string();
  if (options.sandbox) {
    settings.update({{"social_url", options.secureUrl + "sandbox/social/"},
                     {"social_picture_url", options.plainUrl + "sandbox/pictures/"},
                     {"social_page_url", options.plainUrl + "sandbox/page/"},
                     {"social_mobile_page_url", options.plainUrl + "sandbox/page/"},
                     {"social_app_id", sandbox::kAppId},
                     {"social_page_id", sandbox::kPageId},
                     {"store_url", options.secureUrl + "sandbox/store/"}});
  }
  return settings.dump(2) + '\n';
}

}  // namespace server
