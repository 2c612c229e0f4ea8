/*
 * Takes a transaction from the store to the server and back. Purchased and restored transactions
 * queue in waiting_ and are sent by creditWaiting only while a user is signed in; onCredited then
 * stores the new stock and finishes them in the store, in that order. The product list is loaded
 * separately, from the store or from a hosted file, and both ways end in the same listener, which
 * fills the cache.
 */
#include "services/iap.h"

#include <nlohmann/json.hpp>

#include "core/translations.h"
#include "services/notices.h"

namespace services {
namespace {

using platform::Transaction;

constexpr int kTiers = 6;
constexpr auto kProductsFreshFor = 3h;

// For the bundle id "com.example" this gives "com.example.tier1" to "com.example.tier6".
std::vector<std::string> tierIds(const std::string& bundleId) {
  std::vector<std::string> ids;
  for (int tier = 1; tier <= kTiers; ++tier) ids.push_back(bundleId + ".tier" + std::to_string(tier));
  return ids;
}

Iap::Products productsFrom(const base::Json& list, const std::string& bundleId) {
  Iap::Products products;
  for (const base::Json& entry : list) {
    const auto suffix = base::textAt(entry, "productIdentifier");
    if (!suffix) continue;
    // No dot is added here, unlike in tierIds, so a hosted entry has to bring its own:
    // "com.example" and ".tier2" give "com.example.tier2".
    products.push_back({.productIdentifier = bundleId + *suffix,
                        .title = base::textAt(entry, "title").value_or(""),
                        .localizedPrice = base::textAt(entry, "localizedPrice").value_or(""),
                        .price = base::textAt(entry, "price").value_or("")});
  }
  return products;
}

// Prefers the store's message, then its error type, and falls back on the translated text when
// both are empty.
std::string failureOf(const Transaction& transaction) {
  if (!transaction.errorString.empty()) return transaction.errorString;
  return transaction.errorType.empty() ? core::t("notification.transaction_failed") : transaction.errorType;
}

}  // namespace

Iap::Iap(const uix::Context& ui, Session& session, Net& net, Poll& poll, Achievements& achievements)
    : ui_(ui), session_(session), net_(net), poll_(poll), achievements_(achievements) {}

void Iap::initialize() {
  // The exchange sets the flag and gives its old value, so a second call returns before it
  // registers another listener.
  if (std::exchange(started_, true)) return;
  ui_.platform.store.init(ui_.device.android ? "google" : "",
                          lifetime_.guard([this](const Transaction& transaction) { onTransaction(transaction); }));
}

void Iap::purchase(std::vector<std::string> productIds, std::function<void()> onDone) {
  // Cleared before the check, so that a purchase refused here leaves no callback from an earlier
  // one behind.
  pendingCallback_ = nullptr;
  if (!ui_.platform.store.canMakePurchases()) {
    return showNotice(ui_, {"alert.iap_disabled_title", core::t("alert.iap_disabled_message")});
  }
  pendingCallback_ = std::move(onDone);
  setIndicator(ui_, true);
  hasPurchased_ = true;
  ui_.platform.store.purchase(std::move(productIds));
}

void Iap::onTransaction(const Transaction& transaction) {
  if (transaction.state == Transaction::State::Purchased || transaction.state == Transaction::State::Restored) {
    waiting_.push_back(transaction);
    return creditWaiting();
  }
  // The remaining states bring nothing to credit, so the transaction is closed in the store at
  // once.
  setIndicator(ui_, false);
  ui_.platform.store.finishTransaction(transaction);
  if (transaction.state == Transaction::State::Failed) {
    showNotice(ui_, {"alert.iap_purchase_title", failureOf(transaction)});
  }
}

void Iap::creditWaiting() {
  if (!session_.isSignedIn()) return;
  // The queue is emptied before the loop, so a transaction that arrives during it goes into a new
  // list and does not disturb the iteration.
  for (const Transaction& transaction : std::exchange(waiting_, {})) credit(transaction);
}

void Iap::credit(const Transaction& transaction) {
  // purchase sets hasPurchased_ and nothing here resets it, so after a purchase a Restored
  // transaction is also sent as "purchased".
  const bool isPurchase = hasPurchased_ || transaction.state == Transaction::State::Purchased;
  const base::Form form = session_.form()
                              .add("state", isPurchase ? "purchased" : "restored")
                              .add("product", transaction.productIdentifier)
                              .add("receipt", transaction.receipt);
  net_.AsyncSigned(net_.secure("purchases/brambits"), form,
                   [this, transaction](const ServerReply& reply) { onCredited(transaction, reply); });
}

void Iap::onCredited(const Transaction& transaction, const ServerReply& reply) {
  // When the stock cannot be stored, the transaction is left unfinished in the store. The shop's
  // callback is then handed to the notice, tied to the present user.
  if (!session_.storeStock(reply.json())) {
    return showNotice(ui_, {"alert.error", core::t("alert.iap_error_message"), "btn.ok",
                            session_.guard([this] { tell(pendingCallback_); })});
  }
  const bool isPurchase = transaction.state == Transaction::State::Purchased;
  if (isPurchase) achievements_.StoreUnlock(achievement::kGenerous);
  notifySuccess(ui_, core::t(isPurchase ? "alert.iap_success_message" : "alert.iap_restored_message"));
  // Must stay after storeStock: a finished transaction is closed in the store, so finishing it
  // earlier could lose a purchase that was not credited.
  ui_.platform.store.finishTransaction(transaction);
  // No shop waits for a purchase of an earlier run, so the showing screen hears of it by a poll.
  if (!pendingCallback_) poll_.pullNews();
  tell(pendingCallback_);
}

void Iap::loadProducts(std::function<void(const Products&)> onProducts) {
  // An empty list never counts as fresh. A list loaded at 10:00 is served until just before 13:00,
  // and at 13:00 exactly it is loaded again.
  if (!products_.empty() && ui_.platform.clock.now() - productsLoaded_ < kProductsFreshFor) {
    // The listener gets a copy, so a call to reset_cached from within it cannot empty the list it
    // is reading.
    return onProducts(Products(products_));
  }
  const auto onLoaded = lifetime_.guard([this, onProducts = std::move(onProducts)](const Products& products) {
    setIndicator(ui_, false);
    // The cache and its time are set before the listener runs, so a loadProducts call from inside
    // it finds them up to date.
    products_ = products;
    productsLoaded_ = ui_.platform.clock.now();
    onProducts(products);
  });
  if (ui_.device.android || ui_.device.simulator) return loadHostedProducts(onLoaded);
  setIndicator(ui_, true);
  ui_.platform.store.loadProducts(tierIds(ui_.config.bundle_id), onLoaded);
}

void Iap::loadHostedProducts(std::function<void(Products)> onLoaded) {
  const auto onReply = [this, onLoaded = std::move(onLoaded)](const ServerReply& reply) {
    // Neither kind of failure reaches onLoaded, so the cached products and their time stay as they
    // were.
    if (reply.isError()) return;
    if (!reply.isDecoded()) return notifyError(ui_, core::t("notification.unable_to_load"));
    onLoaded(productsFrom(reply.json(), ui_.config.bundle_id));
  };
  net_.Request({.url = ui_.config.storage_url + "android_iaps.json"}, onReply, Indicator::Shown);
}

void Iap::reset_cached() {
  // Clearing the list is enough, as loadProducts ignores the load time when the list is empty.
  products_.clear();
}

}  // namespace services
