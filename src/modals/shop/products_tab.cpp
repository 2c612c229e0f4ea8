/*
 * Sells the store's packs in a scrolling table. render asks for the products, and the answer goes
 * either to an alert or through offersOf to list, which builds the rows. A tap on a row starts the
 * purchase, and its callback tells the owner through onStock_. Both callbacks are guarded by the
 * tab, as the answers may come after it has gone.
 */
#include "modals/shop/products_tab.h"

#include "modals/shop/tab_layout.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/style.h"

namespace uix {
namespace {

constexpr float kFootnoteHeight = 24;
constexpr Size kTable{kTabSize.width, kTabSize.height - kFootnoteHeight};
constexpr float kRowHeight = 64;
constexpr float kClosingHeight = 15;

void drawOffer(const Context& ui, engine::Group& row, const Offer& offer, bool isBest) {
  auto& plank = row.add<engine::Image>(ui.frame("modals/buy_credits_btn"));
  plank.place(kBottom, {kTable.width / 2, kRowHeight + 2});
  // A point 28.5 below the plank's top left corner. Coin, texts and badge are all placed from it,
  // so they move together.
  const Point left = plank.bounds().at(kTopLeft) + Point{0, 28.5};
  newCoin(ui, row,
          {.offTime = ui.platform.random.between(1000ms, 6000ms), .scale = 1.4F, .position = left + Point{29, 0}});
  // The amount starts 51 from the left. With the badge at 160 it may reach only 51 + 84 = 135;
  // without it, 51 + 126 = 177.
  row.add<ShadowText>({.string = offer.amount,
                       .font = core::bold,
                       .fontSize = 26,
                       .textColor = kGold,
                       .shrinkToWidth = isBest ? 84.0F : 126.0F,
                       .anchor = kLeft,
                       .position = left + Point{51, 0}});
  row.add<ShadowText>({.string = offer.price,
                       .font = core::bold,
                       .fontSize = 17,
                       .shrinkToWidth = 74,
                       .position = left + Point{230, 0}});
  if (isBest) row.add<engine::Image>(ui.frame("badges/best_offer")).position = left + Point{160, 0};
}

}  // namespace

ProductsTab::ProductsTab(Group& parent, const DialogContext& context, Action onStock)
    : Group(parent), context_(context), onStock_(std::move(onStock)), table_(add<engine::TableView>(kTable)) {
  const std::string& name = context.services.session.user().user_name;
  add<engine::Text>({.string = "Purchases are not restorable and are tied to you account \"" + name + "\".",
                     .font = {core::normal, 8},
                     .color = kInk,
                     .width = kTable.width - 16,
                     .align = engine::Align::Center,
                     .position = {kTable.width / 2, kTable.height + kFootnoteHeight / 2}});
}

void ProductsTab::render() {
  context_.services.iap.loadProducts(guard([this](const services::Iap::Products& products) {
    if (products.empty()) return reportNoProducts();
    list(offersOf(products));
  }));
}

void ProductsTab::list(const std::vector<Offer>& offers) {
  std::vector<engine::TableView::Row> rows;
  for (const Offer& offer : offers) {
    // isBest is worked out before the row is pushed, so it holds for the first offer alone, which
    // has the largest amount. Each handler keeps its own copy of the offer, because the vector
    // from offersOf is gone once list has returned.
    rows.push_back(
        {.height = kRowHeight,
         .onRender = [this, offer, isBest = rows.empty()](Group& row) { drawOffer(context_.ui, row, offer, isBest); },
         .onEvent = [this, offer](Group& row, engine::RowPhase phase) { onRowTouch(row, phase, offer); }});
  }
  rows.push_back({.height = kClosingHeight});
  table_.setRows(std::move(rows));
  table_.scrollTo(0);
}

void ProductsTab::reportNoProducts() {
  context_.services.iap.reset_cached();
  context_.ui.platform.native.showAlert(
      {.title = "Error", .message = "Could not stock ourselves. Please try again later.", .buttons = {"OK"}});
}

void ProductsTab::onRowTouch(Group& row, engine::RowPhase phase, const Offer& offer) {
  // Phases other than Press bring full opacity back, so a row does not stay dimmed after a tap.
  row.alpha = phase == engine::RowPhase::Press ? 0.9F : 1;
  if (phase != engine::RowPhase::Tap) return;
  context_.ui.audio.PlaySFX(core::Sound::BUTTON_TAP);
  context_.services.iap.purchase({offer.productIdentifier}, guard([this] {
                                   context_.ui.audio.PlaySFX(core::Sound::BRAMBITS_EARNED);
                                   onStock_();
                                 }));
}

}  // namespace uix
