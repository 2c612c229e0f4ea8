#pragma once

#include <filesystem>

#include "core/config.h"
#include "desktop/sandbox/sandbox_service.h"
#include "platform/store.h"

namespace desktop {

// Sells without money: our server lists the products and writes the receipts.
class SandboxStore : public platform::Store {
 public:
  SandboxStore(Overlay& overlay, platform::Http& http, const core::Config& config, const std::filesystem::path& folder);

  void init(const std::string& storeName, std::function<void(const platform::Transaction&)> listener) override;
  bool canMakePurchases() const override { return service_.isConfigured(); }
  void loadProducts(std::vector<std::string> ids,
                    std::function<void(std::vector<platform::ProductRecord>)> onLoaded) override;
  void purchase(std::vector<std::string> ids) override;
  void finishTransaction(const platform::Transaction& transaction) override;

 private:
  void offer(const std::string& id);
  void confirm(const platform::ProductRecord& product);
  void pay(const std::string& id);
  void fail(const std::string& id, const std::string& reason);
  void report(const platform::Transaction& transaction);
  void save() const;

  Overlay& overlay_;
  SandboxService service_;
  base::Form catalogueQuery_;
  std::filesystem::path file_;
  std::function<void(const platform::Transaction&)> listener_;
  // Paid for, and not yet credited.
  std::vector<platform::Transaction> unfinished_;
};

}  // namespace desktop
