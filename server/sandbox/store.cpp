/*
 * Sells products without payment and proves each sale by a receipt that carries the purchase and
 * an HMAC over it. purchase issues the receipt; verify takes it apart, builds it again with the
 * same key and compares the two, so no sale has to be stored.
 */
#include "server/sandbox/store.h"

#include <nlohmann/json.hpp>

#include "server/api/products.h"

namespace server::sandbox {
namespace {

// The purchase itself, sealed with a key of this server, so that the store has nothing to keep.
std::string receiptOf(Database& db, const Purchase& purchase) {
  const std::string key = db.secret("sandbox_store_key", base::hex(base::randomBytes(32)));
  const std::string text = purchase.transactionId + '.' + base::urlEscape(purchase.product);
  return text + '.' + base::hex(base::hmacSha256(key, text));
}

class SandboxStore : public Store {
 public:
  explicit SandboxStore(Database& db) : db_(db) {}

  std::optional<Purchase> verify(std::string_view receipt) override {
    // The transaction id and the seal are hex without dots, so the first and the last dot enclose
    // the product even when it has dots itself: "ab.x.y.cd" gives "ab", "x.y" and "cd". With one
    // dot or none, both searches give the same result.
    const auto first = receipt.find('.');
    const auto last = receipt.rfind('.');
    if (first == last) return std::nullopt;
    Purchase purchase{.transactionId = std::string(receipt.substr(0, first)),
                      .product = base::percentDecode(receipt.substr(first + 1, last - first - 1))};
    if (!base::equalSecrets(receipt, receiptOf(db_, purchase))) return std::nullopt;
    return purchase;
  }

 private:
  Database& db_;
};

}  // namespace

std::unique_ptr<Store> makeStore(Database& db) {
  return std::make_unique<SandboxStore>(db);
}

Outcome listProducts(Call& call) {
  return reply(productList(call.text("bundle_id"), "localizedPrice"));
}

Outcome purchase(Call& call) {
  const Purchase bought{.transactionId = base::hex(base::randomBytes(12)), .product = call.text("product")};
  // Checked before the receipt is made, since verify looks only at the seal.
  if (!brambitsOf(bought.product)) refuse("The store does not sell that.");
  return reply(
      {{"transaction_id", bought.transactionId}, {"product", bought.product}, {"receipt", receiptOf(call.db, bought)}});
}

}  // namespace server::sandbox
