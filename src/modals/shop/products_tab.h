#pragma once

#include <vector>

#include "engine/table_view.h"
#include "modals/dialog_context.h"
#include "modals/shop/offers.h"
#include "ui/pressable.h"

namespace uix {

// The packs of Brambits that the platform's store sells.
class ProductsTab : public engine::Group {
 public:
  // `onStock` comes when a purchase has been settled.
  ProductsTab(Group& parent, const DialogContext& context, Action onStock);

  // Asks the store for its products and lists them.
  void render();

 private:
  void list(const std::vector<Offer>& offers);
  void reportNoProducts();
  void onRowTouch(Group& row, engine::RowPhase phase, const Offer& offer);

  const DialogContext& context_;
  Action onStock_;
  engine::TableView& table_;
};

}  // namespace uix
