/*
 * Answers the app for the store, the game network, the social network and the ads. Calls are
 * recorded at once, but callbacks run from the event loop, so the app does not hear back inside
 * its own call. Some answers are settled when the call is made and others when the event runs,
 * which decides how late a test may still change them. Ads time their reports on a scope of their
 * own, made from the same scheduler.
 */
#include "support/fake_services.h"

#include <utility>

namespace support {
namespace {

using platform::AdEvent;

// Both kinds of ad: with a frame it is a banner, which stays until hidden; without one it is a
// full-screen ad, which reports Closed by itself.
class FakeAd : public platform::Ad {
 public:
  FakeAd(FakeAdNetwork& network, engine::Scheduler& scheduler, std::optional<Rect> banner,
         std::function<void(AdEvent)> listener)
      : network_(network), scope_(scheduler), banner_(banner), listener_(std::move(listener)) {}
  ~FakeAd() override { FakeAd::hide(); }

  // Whether there is an ad is settled here, not when the report arrives 10 ms later.
  void load() override { report(10ms, network_.hasAds ? AdEvent::Received : AdEvent::NotReceived); }

  void show() override {
    isShown_ = true;
    if (banner_) {
      network_.bannerShown = banner_;
    } else {
      ++network_.fullscreensShown;
      report(2s, AdEvent::Closed);
    }
  }

  void hide() override {
    // The flag makes a second hide() do nothing, and keeps a banner that was not shown from
    // clearing the area of another when it is destroyed.
    if (std::exchange(isShown_, false) && banner_) network_.bannerShown.reset();
  }

 private:
  void report(Duration delay, AdEvent event) {
    // The event carries its own copy of the listener, so running it does not reach into the ad.
    scope_.after(delay, [listener = listener_, event] { listener(event); });
  }

  FakeAdNetwork& network_;
  engine::Scope scope_;
  std::optional<Rect> banner_;
  std::function<void(AdEvent)> listener_;
  bool isShown_ = false;
};

}  // namespace

void FakeGameNetwork::init(const std::string&, std::function<void(bool)> onAnswer) {
  events_.after(0ms, [this, onAnswer = std::move(onAnswer)] { onAnswer(isAvailable); });
}

void FakeGameNetwork::loadAchievements(std::function<void(std::optional<std::vector<std::string>>)> onLoaded) {
  // Read on delivery, so the list includes what was unlocked after the call.
  events_.after(0ms, [this, onLoaded = std::move(onLoaded)] { onLoaded(unlocked); });
}

void FakeGameNetwork::unlockAchievement(const std::string& id, std::function<void()> onUnlocked) {
  unlocked.push_back(id);
  events_.after(0ms, std::move(onUnlocked));
}

void FakeStore::init(const std::string& storeName, std::function<void(const platform::Transaction&)> listener) {
  startedWith.push_back(storeName);
  listener_ = std::move(listener);
  // What an earlier run of the app did not finish is reported again, so a purchase survives a
  // restart until finishTransaction() removes it.
  for (const auto& transaction : unfinished) report(transaction);
}

void FakeStore::loadProducts(std::vector<std::string>,
                             std::function<void(std::vector<platform::ProductRecord>)> onLoaded) {
  ++productLoads;
  events_.after(0ms, [this, onLoaded = std::move(onLoaded)] { onLoaded(products); });
}

void FakeStore::purchase(std::vector<std::string> ids) {
  for (const std::string& product : ids) {
    // Filed whatever the outcome, so a failed purchase has to be finished too. The first call with
    // two products makes transactions "1" and "2".
    unfinished.push_back({.id = std::to_string(++transactions_),
                          .state = outcome,
                          .productIdentifier = product,
                          .receipt = receiptFor(product)});
    report(unfinished.back());
  }
}

void FakeStore::finishTransaction(const platform::Transaction& transaction) {
  std::erase_if(unfinished, [id = transaction.id](const auto& open) { return open.id == id; });
}

void FakeStore::report(const platform::Transaction& transaction) {
  // The transaction is copied, since the list may grow or shrink before delivery. The listener is
  // looked up only then, and init() must have set it by that time, as calling an empty
  // std::function throws.
  events_.after(0ms, [this, transaction] { listener_(transaction); });
}

void FakeSocialNetwork::login(const std::string&, std::vector<std::string>,
                              std::function<void(const platform::SocialLogin&)> onAnswer) {
  // The state changes before the app is told, and any phase but Login leaves the player logged
  // out.
  isLoggedIn = loginAnswer.phase == platform::SocialLogin::Phase::Login;
  events_.after(0ms, [this, onAnswer = std::move(onAnswer)] { onAnswer(loginAnswer); });
}

void FakeSocialNetwork::request(const std::string& path, base::Form,
                                std::function<void(const platform::NetworkEvent&)> onReply) {
  // The reply is worked out while the request is made; changing graph afterwards affects later
  // requests only.
  events_.after(0ms, [reply = graph(path), onReply = std::move(onReply)] { onReply(reply); });
}

void FakeSocialNetwork::showDialog(const std::string& action, base::Form params,
                                   std::function<void(const platform::SocialDialogResult&)> onClosed) {
  // Must come before the parameters are moved into the record below.
  const auto result = dialog ? dialog(action, params) : platform::SocialDialogResult{};
  dialogsShown.emplace_back(action, std::move(params));
  events_.after(0ms, [result, onClosed = std::move(onClosed)] { onClosed(result); });
}

std::unique_ptr<platform::Ad> FakeAdNetwork::createFullscreen(std::function<void(AdEvent)> listener) {
  return std::make_unique<FakeAd>(*this, events_.scheduler(), std::nullopt, std::move(listener));
}

std::unique_ptr<platform::Ad> FakeAdNetwork::createBanner(Rect frame, std::function<void(AdEvent)> listener) {
  return std::make_unique<FakeAd>(*this, events_.scheduler(), frame, std::move(listener));
}

}  // namespace support
