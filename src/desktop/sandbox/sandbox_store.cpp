#include "desktop/sandbox/sandbox_store.h"

#include "base/ranges.h"
#include "desktop/sandbox/record_file.h"

namespace desktop {
namespace {

using platform::ProductRecord;
using platform::Transaction;

std::vector<ProductRecord> productsAmong(const base::Json& list, const std::vector<std::string>& ids) {
  std::vector<ProductRecord> products;
  for (const base::Json& entry : base::elementsOf(list)) {
    const auto id = base::textAt(entry, "productIdentifier");
    if (!id || !base::contains(ids, *id)) continue;
    products.push_back({.productIdentifier = *id,
                        .title = base::textAt(entry, "title").value_or(""),
                        .localizedPrice = base::textAt(entry, "localizedPrice").value_or("")});
  }
  return products;
}

// The file keeps a purchase as the server words it.
std::optional<Transaction> purchaseFrom(const base::Json& record) {
  const auto id = base::textAt(record, "transaction_id");
  const auto product = base::textAt(record, "product");
  const auto receipt = base::textAt(record, "receipt");
  if (!id || !product || !receipt) return std::nullopt;
  return Transaction{
      .id = *id, .state = Transaction::State::Purchased, .productIdentifier = *product, .receipt = *receipt};
}

}  // namespace

SandboxStore::SandboxStore(Overlay& overlay, platform::Http& http, const core::Config& config,
                           const std::filesystem::path& folder)
    : overlay_(overlay),
      service_(overlay, http, config.store_url),
      catalogueQuery_(base::Form().add("bundle_id", config.bundle_id)),
      file_(folder / "store.json") {
  const base::Json record = readRecord(file_);
  for (const base::Json& entry : base::elementsOf(base::memberOf(record, "unfinished"))) {
    if (const auto transaction = purchaseFrom(entry)) unfinished_.push_back(*transaction);
  }
}

void SandboxStore::init(const std::string& /*storeName*/, std::function<void(const Transaction&)> listener) {
  listener_ = std::move(listener);
  for (const Transaction& transaction : unfinished_) report(transaction);
}

void SandboxStore::loadProducts(std::vector<std::string> ids,
                                std::function<void(std::vector<ProductRecord>)> onLoaded) {
  if (!canMakePurchases()) return overlay_.later([onLoaded] { onLoaded({}); });
  service_.get("products", catalogueQuery_,
               [ids, onLoaded](const SandboxService::Reply& reply) { onLoaded(productsAmong(reply.body, ids)); });
}

void SandboxStore::purchase(std::vector<std::string> ids) {
  for (const std::string& id : ids) offer(id);
}

void SandboxStore::finishTransaction(const Transaction& transaction) {
  const std::string id = transaction.id;
  if (std::erase_if(unfinished_, [&](const Transaction& open) { return open.id == id; }) > 0) save();
}

void SandboxStore::offer(const std::string& id) {
  service_.get("products", catalogueQuery_, [this, id](const SandboxService::Reply& reply) {
    const auto products = productsAmong(reply.body, {id});
    if (!products.empty()) return confirm(products.front());
    fail(id, reply.error.empty() ? "The store does not sell this product." : reply.error);
  });
}

void SandboxStore::confirm(const ProductRecord& product) {
  const std::string& id = product.productIdentifier;
  const auto cancel = [this, id] { report({.state = Transaction::State::Cancelled, .productIdentifier = id}); };
  const auto fill = [&](Dialog&, engine::Group& body) {
    addParagraph(body, product.title, {.font = strongFont(26)});
    addParagraph(body, "Buy for a make-believe " + product.localizedPrice + "?");
  };
  overlay_.open({.title = "Confirm Your Purchase",
                 .sandboxNote = "No real money is involved",
                 .fill = fill,
                 .choices = {{"Buy", kJade, [this, id] { pay(id); }}, {"Cancel", kWood, cancel}},
                 .onDismiss = cancel});
}

void SandboxStore::pay(const std::string& id) {
  service_.post("purchase", base::Form().add("product", id), [this, id](const SandboxService::Reply& reply) {
    const auto transaction = purchaseFrom(reply.body);
    if (!transaction) return fail(id, reply.error.empty() ? "The store gave no receipt." : reply.error);
    // On the disk before anyone hears of it, so that a crash cannot lose what was paid for.
    unfinished_.push_back(*transaction);
    save();
    report(*transaction);
  });
}

void SandboxStore::fail(const std::string& id, const std::string& reason) {
  report({.state = Transaction::State::Failed, .productIdentifier = id, .errorString = reason});
}

void SandboxStore::report(const Transaction& transaction) {
  if (listener_) overlay_.later([this, transaction] { listener_(transaction); });
}

void SandboxStore::save() const {
  base::Json list = base::Json::array();
  for (const Transaction& open : unfinished_) {
    list.push_back({{"transaction_id", open.id}, {"product", open.productIdentifier}, {"receipt", open.receipt}});
  }
  base::writeJsonFile(file_, {{"unfinished", list}}, base::Readers::OwnerOnly);
}

}  // namespace desktop
