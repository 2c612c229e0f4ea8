/*
 * Builds a shopping cart from kItems. Each row's stepper holds its quantity, and the totals are
 * worked out from the steppers afresh on each press, so no separate cart is kept. buy turns the
 * quantities into a new inventory and hands it to the stock service with the price. reset reads
 * the user's stock again and sets the steppers to 0.
 */
#include "modals/shop/tools_tab.h"

#include <array>
#include <span>

#include "modals/shop/tab_layout.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/style.h"

namespace uix {
namespace {

// Lives must stay first, because the paid edition skips the first entry. Rows keep references to
// these items, which works as the array lasts for the whole program.
constexpr std::array<ToolsTab::Item, 6> kItems{{
    {"lives", &core::Inventory::lives, "modals/heart_icon", 20},
    {"rows", &core::Inventory::rows, "modals/add_tiles_icon", 5},
    {"swaps", &core::Inventory::swaps, "modals/free_move_icon", 5},
    {"bombs", &core::Inventory::bombs, "modals/bomb_icon", 5},
    {"shuffles", &core::Inventory::shuffles, "modals/shuffle_icon", 5},
    {"times", &core::Inventory::times, "modals/more_time_icon", 10},
}};

constexpr float kRowsTop = 3;
constexpr float kRowsHeight = 264;
constexpr float kFooterY = 290;

}  // namespace

ToolsTab::ToolsTab(Group& parent, const DialogContext& context, Action onStock)
    : Group(parent), context_(context), onStock_(std::move(onStock)) {
  // The paid edition has no use for lives.
  const auto items = std::span(kItems).subspan(context.ui.config.is_premium ? 1 : 0);
  // The rows share 264 points whatever their number: 264 / 6 = 44 each, or 264 / 5 = 52.8 without
  // lives.
  const float pitch = kRowsHeight / static_cast<float>(items.size());
  float top = kRowsTop;
  for (const Item& item : items) {
    // Checked before addRow pushes, so the first row has no line above it.
    if (!rows_.empty()) addSeparator(*this, top);
    addRow(item, top + pitch / 2);
    top += pitch;
  }
  // Comes before reset, which ends in updateTotal and writes through total_; that is null until
  // the footer exists.
  addFooter();
  reset();
}

void ToolsTab::reset() {
  for (const Row& row : rows_) {
    row.stock.setValue(context_.services.session.user().inventory.*row.item.count);
    row.quantity.setValue(0);
  }
  updateTotal();
}

void ToolsTab::addRow(const Item& item, float y) {
  constexpr float kTotalX = 262;
  const Context& ui = context_.ui;
  add<engine::Image>(ui.frame(item.icon)).position = {30, y};
  auto& stock = newDigitBadge(ui, *this, 0, {47, y + 9});
  auto& quantity = newStepper(ui, *this,
                              {.name = std::string(item.name),
                               .minValue = 0,
                               .maxValue = 999,
                               .position = {118, y},
                               .onPress = [this](StepPhase, int) { updateTotal(); }});
  newCoin(ui, *this, {.scale = 0.9F, .position = {190, y}});
  add<engine::Text>({.string = "x" + std::to_string(item.price),
                     .font = {core::bold, 14},
                     .color = kInk,
                     .anchor = kLeft,
                     .position = {202, y}});
  add<engine::Image>(ui.frame("modals/item_total_box")).position = {kTotalX, y};
  auto& total = add<ShadowText>(
      {.font = core::bold, .fontSize = 14, .textColor = kGold, .shrinkToWidth = 46, .position = {kTotalX, y}});
  rows_.push_back({item, stock, quantity, total});
}

void ToolsTab::addFooter() {
  const Context& ui = context_.ui;
  add<engine::Image>(ui.frame("modals/total_box")).place(kLeft, {11, kFooterY});
  add<ShadowText>(
      {.string = "Total:", .font = core::bold, .fontSize = 18, .anchor = kLeft, .position = {23, kFooterY}});
  total_ = &add<ShadowText>(
      {.font = core::bold, .fontSize = 18, .textColor = kGold, .anchor = kRight, .position = {175, kFooterY}});
  newCoin(ui, *this, {.position = {190, kFooterY}});
  add<Button>({.images = buttonFrames(ui, "modals/buy_btn"),
               .label = "OK!",
               .fontSize = 18,
               .position = {253, kFooterY},
               .onRelease = withTapSound(ui, [this] { buy(); })});
}

// With all steppers at 999 and prices adding up to 50, the sum is 49950, well within an int.
int ToolsTab::getTotal() const {
  int total = 0;
  for (const Row& row : rows_) total += row.cost();
  return total;
}

void ToolsTab::updateTotal() {
  for (const Row& row : rows_) row.total.setText(std::to_string(row.cost()));
  total_->setText(std::to_string(getTotal()));
}

void ToolsTab::buy() {
  if (getTotal() == 0) return services::notifyError(context_.ui, "Nothing added to the cart...");
  // A copy of what the user owns, to which the quantities are added, so buyItems gets the new
  // stock and not the difference: 3 bombs owned and 2 chosen give 5.
  core::Inventory cart = context_.services.session.user().inventory;
  for (const Row& row : rows_) cart.*row.item.count += row.quantity.value();
  context_.services.stock.buyItems(cart, getTotal(), guard([this] { onStock_(); }));
}

}  // namespace uix
