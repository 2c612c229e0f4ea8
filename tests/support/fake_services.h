/*
 * Holds the services that a test sets up and inspects through plain public fields. Notifications
 * and analytics just record, while the others also call the app back through the event scope they
 * were given, which must outlive them. Nothing here clears these fields when the app ends, so a
 * test can restart the app and find its purchases, unlocked achievements and login as they were.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/game_network.h"
#include "platform/notifications.h"
#include "platform/social_network.h"
#include "platform/store.h"

// The phone's services. Their public members say how they answer and what they were asked.
namespace support {

class FakeNotifications : public platform::Notifications {
 public:
  // Those still planned, as cancelAll() empties the list. Time does not deliver or remove them.
  std::vector<platform::LocalNotification> scheduled;
  // Apart from the notifications: cancelAll() leaves it as it is.
  int badge = 0;

  void schedule(platform::LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
  void cancelAll() override { scheduled.clear(); }
  int badgeNumber() const override { return badge; }
  void setBadgeNumber(int number) override { badge = number; }
};

class FakeAnalytics : public platform::Analytics {
 public:
  // The key of the latest start; an earlier one is overwritten.
  std::string startedWith;

  void start(const std::string& key) override { startedWith = key; }
};

class FakeGameNetwork : public platform::GameNetwork {
 public:
  explicit FakeGameNetwork(engine::Scope& events) : events_(events) {}

  bool isAvailable = true;
  // Serves both as the record of unlocks and as the answer to loadAchievements(), so a test can
  // fill it beforehand. An id that is unlocked twice is in it twice.
  std::vector<std::string> unlocked;
  // Every value sent, in order, and not just the best: 50 and then 30 leaves both under the
  // leaderboard's name.
  std::map<std::string, std::vector<std::int64_t>> scores;
  std::vector<std::string> leaderboardsShown;
  // Empty until the app sets an area; later calls replace it.
  std::optional<Rect> bannerArea;

  void init(const std::string& provider, std::function<void(bool)> onAnswer) override;
  void loadAchievements(std::function<void(std::optional<std::vector<std::string>>)> onLoaded) override;
  void unlockAchievement(const std::string& id, std::function<void()> onUnlocked) override;
  void setBannerArea(Rect area) override { bannerArea = area; }
  void setHighScore(const std::string& leaderboard, std::int64_t value) override {
    scores[leaderboard].push_back(value);
  }
  void showLeaderboards(const std::string& timeScope) override { leaderboardsShown.push_back(timeScope); }

 private:
  engine::Scope& events_;
};

class FakeStore : public platform::Store {
 public:
  explicit FakeStore(engine::Scope& events) : events_(events) {}

  // Read by canMakePurchases() alone. purchase() does not look at it, so asking first is up to the
  // app.
  bool allowsPurchases = true;
  // Handed over whole, whichever ids were asked for.
  std::vector<platform::ProductRecord> products;
  int productLoads = 0;
  // One entry for each init(), so a restarted app adds another.
  std::vector<std::string> startedWith;

  // How the next purchase ends, and where the receipt of a product comes from.
  platform::Transaction::State outcome = platform::Transaction::State::Purchased;
  // Called once for each product as it is bought; the receipt then stays with the transaction,
  // even when that is reported again.
  std::function<std::string(const std::string& product)> receiptFor = [](const std::string&) { return "receipt"; };
  // Oldest first. A test may add transactions before init() to have them reported at the start.
  std::vector<platform::Transaction> unfinished;

  void init(const std::string& storeName, std::function<void(const platform::Transaction&)> listener) override;
  bool canMakePurchases() const override { return allowsPurchases; }
  void loadProducts(std::vector<std::string> ids,
                    std::function<void(std::vector<platform::ProductRecord>)> onLoaded) override;
  void purchase(std::vector<std::string> ids) override;
  void finishTransaction(const platform::Transaction& transaction) override;

 private:
  void report(const platform::Transaction& transaction);

  engine::Scope& events_;
  std::function<void(const platform::Transaction&)> listener_;
  // Counts on across restarts, so that ids stay distinct; finishTransaction() goes by the id
  // alone.
  int transactions_ = 0;
};

class FakeSocialNetwork : public platform::SocialNetwork {
 public:
  explicit FakeSocialNetwork(engine::Scope& events) : events_(events) {}

  // Its phase also decides isLoggedIn at the next login.
  platform::SocialLogin loginAnswer{platform::SocialLogin::Phase::Login, "token"};
  bool isLoggedIn = false;
  // Requests fail until a test puts its own function here.
  std::function<platform::NetworkEvent(const std::string& path)> graph = [](const std::string&) {
    return platform::NetworkEvent{.isError = true};
  };
  // May stay empty: a dialog then closes with a default result.
  std::function<platform::SocialDialogResult(const std::string& action, const base::Form& params)> dialog;
  std::vector<std::pair<std::string, base::Form>> dialogsShown;

  void login(const std::string& appId, std::vector<std::string> permissions,
             std::function<void(const platform::SocialLogin&)> onAnswer) override;
  void logout() override { isLoggedIn = false; }
  void request(const std::string& path, base::Form params,
               std::function<void(const platform::NetworkEvent&)> onReply) override;
  void showDialog(const std::string& action, base::Form params,
                  std::function<void(const platform::SocialDialogResult&)> onClosed) override;

 private:
  engine::Scope& events_;
};

// The player closes a full-screen ad after two seconds.
class FakeAdNetwork : public platform::AdNetwork {
 public:
  explicit FakeAdNetwork(engine::Scope& events) : events_(events) {}

  // Looked at when an ad loads, so a change affects ads already created but not yet loaded.
  bool hasAds = true;
  int sessions = 0;
  int fullscreensShown = 0;
  // The frame of the banner on the screen, and empty once that is hidden or destroyed.
  std::optional<Rect> bannerShown;

  void startSession(const std::map<std::string, std::string>&, bool) override { ++sessions; }
  std::unique_ptr<platform::Ad> createFullscreen(std::function<void(platform::AdEvent)> listener) override;
  std::unique_ptr<platform::Ad> createBanner(Rect frame, std::function<void(platform::AdEvent)> listener) override;

 private:
  engine::Scope& events_;
};

}  // namespace support
