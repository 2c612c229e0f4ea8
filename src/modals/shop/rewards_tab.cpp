/*
 * Builds one row per free reward, top to bottom, and gives the mascot the space left over. Each
 * row holds a pointer to the Stock method that redeems it. A tap calls that method, and its
 * callback greys the row out and then tells the owner through onStock_. Rewards that are not open
 * start greyed out.
 */
#include "modals/shop/rewards_tab.h"

#include <algorithm>

#include "modals/mascot.h"
#include "modals/shop/tab_layout.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/button.h"
#include "ui/style.h"

namespace uix {
namespace {

using services::Stock;

constexpr float kRowHeight = 62;
constexpr int kFriendsToInvite = 5;

void addTexts(engine::Group& row, const std::string& label, int amount) {
  row.add<engine::Text>(
      {.string = label, .font = {core::bold, 14}, .color = kInk, .anchor = kLeft, .position = {13, 0}});
  row.add<engine::Text>({.string = std::to_string(amount),
                         .font = {core::bold, 14},
                         .color = Color{208, 114, 38},
                         .anchor = kRight,
                         .position = {172, 0}});
}

Coin& addIcon(const Context& ui, engine::Group& row, bool isHeart, Point position) {
  if (!isHeart) return newCoin(ui, row, {.offTime = ui.platform.random.between(1000ms, 6000ms), .position = position});
  Coin& heart = newHeart(ui, row, position);
  heart.setScale(0.45F);
  return heart;
}

}  // namespace

struct RewardsTab::Reward {
  std::string label;
  int amount;
  bool isLives = false;
  bool isOpen;
  void (Stock::*redeem)(Stock::Listener);
};

RewardsTab::RewardsTab(Group& parent, const DialogContext& context, Action onStock)
    : Group(parent), context_(context), onStock_(std::move(onStock)) {
  const Stock& stock = context.services.stock;
  // Clamped, so that the label never counts below 0 or above 5: 2 invited friends leave 3, and 7
  // leave 0.
  const int missing =
      kFriendsToInvite - std::clamp(context.services.session.user().num_friends_invited, 0, kFriendsToInvite);
  if (!context.ui.config.is_premium) {
    addRow({.label = "Your Daily FREE Lives:",
            .amount = 5,
            .isLives = true,
            .isOpen = stock.canRedeemFreeLives(),
            .redeem = &Stock::redeemFreeLives});
  }
  addRow({.label = "Invite " + std::to_string(missing) + " Friends:",
          .amount = 500,
          .isOpen = stock.canRedeemInvitations(),
          .redeem = &Stock::redeemInvitations});
  addRow({.label = "Like on Facebook:", .amount = 250, .isOpen = stock.canRedeemLike(), .redeem = &Stock::redeemLike});
  // Must follow the rows, since they move nextTop_: three rows end at 4 + 3 * 62 = 190, the two of
  // the paid edition at 128.
  addMascot(context.ui, *this, {0, nextTop_, kTabSize.width, kTabSize.height - nextTop_});
}

void RewardsTab::addRow(const Reward& reward) {
  const Context& ui = context_.ui;
  auto& row = add<Group>();
  row.position.y = nextTop_ + kRowHeight / 2;
  nextTop_ += kRowHeight;
  addSeparator(*this, nextTop_);

  addTexts(row, reward.label, reward.amount);
  auto& icon = addIcon(ui, row, reward.isLives, {186, 0});
  auto& button =
      row.add<Button>({.images = buttonFrames(ui, reward.isLives ? "modals/redeem_btn_red" : "modals/redeem_btn"),
                       .label = "Redeem!",
                       .fontSize = 14,
                       .position = {247, 0}});

  // The references are to children of this tab, not to locals, so copies of this lambda still work
  // when addRow has returned.
  const auto disable = [&row, &icon, &button] {
    button.isDisabled = true;
    icon.pauseClip("off");
    row.alpha = 0.5;
  };
  const auto onRedeemed = guard([this, disable] {
    disable();
    onStock_();
  });
  // The method pointer is copied out, because reward is a temporary of the constructor and is gone
  // by the time of a tap.
  button.onRelease =
      withTapSound(ui, [this, onRedeemed, redeem = reward.redeem] { (context_.services.stock.*redeem)(onRedeemed); });
  if (!reward.isOpen) disable();
}

}  // namespace uix
