#pragma once

#include <string_view>
#include <vector>

#include "modals/dialog_context.h"
#include "ui/signs.h"
#include "ui/stepper.h"

namespace uix {

// The cart: a row for each thing that Brambits buy, their total, and the button that pays.
class ToolsTab : public engine::Group {
 public:
  struct Item {
    std::string_view name;
    int core::Inventory::*count;
    std::string_view icon;
    int price;
  };

  // `onStock` comes when the user's stock has changed.
  ToolsTab(Group& parent, const DialogContext& context, Action onStock);

  // Empties the cart, and shows the stock as it is now.
  void reset();

 private:
  struct Row {
    const Item& item;
    DigitBadge& stock;
    Stepper& quantity;
    ShadowText& total;

    int cost() const { return quantity.value() * item.price; }
  };

  void addRow(const Item& item, float y);
  void addFooter();
  int getTotal() const;
  void updateTotal();
  void buy();

  const DialogContext& context_;
  Action onStock_;
  std::vector<Row> rows_;
  ShadowText* total_ = nullptr;
};

}  // namespace uix
