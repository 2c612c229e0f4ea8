#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ProductRecord {
  std::string productIdentifier;
  std::string title;
  std::string localizedPrice;
  std::string price;
};

struct Transaction {
  enum class State { Purchased, Restored, Failed, Cancelled };

  std::string id;
  State state = State::Failed;
  std::string productIdentifier;
  // The proof that the game server checks.
  std::string receipt;
  std::string errorType;
  std::string errorString;
};

// In-app purchases. A transaction is reported again at every start until it is finished.
class Store {
 public:
  virtual ~Store() = default;

  // `storeName` is empty for the platform's default store.
  virtual void init(const std::string& storeName, std::function<void(const Transaction&)> listener) = 0;

  virtual bool canMakePurchases() const = 0;
  virtual void loadProducts(std::vector<std::string> ids, std::function<void(std::vector<ProductRecord>)> onLoaded) = 0;
  virtual void purchase(std::vector<std::string> ids) = 0;
  virtual void finishTransaction(const Transaction& transaction) = 0;
};

}  // namespace platform
