#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store.h"
#include "services/achievements.h"
#include "services/poll.h"

namespace services {

// Sells Brambits through the platform's store. A transaction stays open there until the server has credited it.
class Iap {
 public:
  using Products = std::vector<platform::ProductRecord>;

  Iap(const uix::Context& ui, Session& session, Net& net, Poll& poll, Achievements& achievements);

  // Connects to the store. Calls after the first do nothing.
  void initialize();

  // `onDone` comes when the server's answer to the purchase has been handled. Guard it.
  void purchase(std::vector<std::string> productIds, std::function<void()> onDone);

  // From the cache at once, or from the store; on Android and in the simulator from the hosted list, whose failure
  // gives no call. Guard the listener.
  void loadProducts(std::function<void(const Products&)> onProducts);
  void reset_cached();

  // Sends the transactions that came while nobody was signed in.
  void creditWaiting();

 private:
  void onTransaction(const platform::Transaction& transaction);
  void credit(const platform::Transaction& transaction);
  void onCredited(const platform::Transaction& transaction, const ServerReply& reply);
  void loadHostedProducts(std::function<void(Products)> onLoaded);

  const uix::Context& ui_;
  Session& session_;
  Net& net_;
  Poll& poll_;
  Achievements& achievements_;
  bool started_ = false;
  bool hasPurchased_ = false;
  std::function<void()> pendingCallback_;
  std::vector<platform::Transaction> waiting_;
  Products products_;
  Timestamp productsLoaded_{};
  engine::Lifetime lifetime_;
};

}  // namespace services
