/*
 * Stacks three tabs in one window, under a bar with the player's name and stock, and shows one of
 * them at a time. The buttons of the tab bar lead to `setTab`, which only switches visibility, so
 * a hidden tab keeps its state. Each tab is handed the same callback, `showStock`, which brings
 * the wells and the tools tab up to date.
 */
#include "modals/brambits_modal.h"

#include "modals/shop/products_tab.h"
#include "modals/shop/rewards_tab.h"
#include "modals/shop/tab_layout.h"
#include "modals/shop/tools_tab.h"
#include "services/services.h"
#include "ui/stock_wells.h"
#include "ui/style.h"
#include "ui/tab_bar.h"

namespace uix {
namespace {

constexpr float kTabBarTop = 50;

class BrambitsModal : public ModalWindow {
 public:
  BrambitsModal(Group& parent, const DialogContext& context, BrambitsModalOptions options)
      : ModalWindow(parent, context.modals, {.title = "Brambits and Items", .onClose = std::move(options.onClose)}),
        wells_(addStockBar(context)),
        tools_(addTab<ToolsTab>(context)),
        rewards_(addTab<RewardsTab>(context)),
        products_(addTab<ProductsTab>(context)) {
    // Buttons count from 1 and the enum from 0, so FreeStuff, which is 1, is button 2.
    addTabBar(context.ui).setButtonState(static_cast<int>(options.tab) + 1, true);
  }

 private:
  StockWells& addStockBar(const DialogContext& context) {
    content().add<engine::Image>(context.ui.frame("modals/credits_n_lives_bar")).anchor = kTopLeft;
    content().add<ShadowText>({.string = context.services.session.user().short_name,
                               .font = core::bold,
                               .fontSize = 18,
                               .textColor = kGold,
                               .shrinkToWidth = 126,
                               .anchor = kLeft,
                               .position = {10, 26}});
    return content().add<StockWells>(context.ui, Point{175, 27}, Point{252.5, 27});
  }

  // Returns the concrete type, because `render` and `reset` are later called on particular tabs.
  template <class Tab>
  Tab& addTab(const DialogContext& context) {
    Tab& tab = content().add<Tab>(context, [this] { showStock(); });
    tab.position.y = kTabTop;
    return tab;
  }

  TabBar& addTabBar(const Context& ui) {
    const auto tab = [this](std::string label, BrambitsTab which) {
      return TabBar::Tab{std::move(label), [this, which] { setTab(which); }};
    };
    // The buttons must stand in the order of BrambitsTab, since the constructor works out the
    // first button from the enum's value.
    return newTabBar(ui, content(),
                     {.buttons = {tab("Tools", BrambitsTab::Tools), tab("FREE Stuff", BrambitsTab::FreeStuff),
                                  tab("Buy Brambits", BrambitsTab::BuyBrambits)},
                      .frames = "modals/tab",
                      .pitch = kBody.width / 3,
                      .position = {0, kTabBarTop}});
  }

  void setTab(BrambitsTab tab) {
    tools_.isVisible = tab == BrambitsTab::Tools;
    rewards_.isVisible = tab == BrambitsTab::FreeStuff;
    products_.isVisible = tab == BrambitsTab::BuyBrambits;
    // The products are rendered each time that their tab is chosen, not when the window is built.
    if (products_.isVisible) products_.render();
  }

  void showStock() {
    wells_.update();
    tools_.reset();
  }

  // Members are built in this order, so the wells and the three tabs exist before the
  // constructor's body makes the tab bar that switches them.
  StockWells& wells_;
  ToolsTab& tools_;
  RewardsTab& rewards_;
  ProductsTab& products_;
};

}  // namespace

ModalWindow& newBrambitsModal(const DialogContext& context, engine::Group& parent, BrambitsModalOptions options) {
  return parent.add<BrambitsModal>(context, std::move(options));
}

}  // namespace uix
