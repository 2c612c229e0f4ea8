/*
 * Draws two captioned wells, one with a heart and the lives, the other with the Brambits and a
 * coin. The constructor makes an empty value group for each well, and update() reads the user's
 * inventory and fills those groups. A later change of the stock shows only after another update().
 */
#include "ui/stock_wells.h"

#include "ui/animations.h"
#include "ui/style.h"
#include "ui/text.h"

namespace uix {
namespace {

constexpr float kGap = 3;

// Sets two things side by side, centred on their parent's origin.
void centerPair(engine::Node& left, engine::Node& right) {
  // With widths of 30 and 20 the seam lies at 5, so the two span -26.5 to 3.5 and 6.5 to 26.5,
  // which is even about the origin.
  const float seam = (left.width() - right.width()) / 2;
  left.place(kRight, {seam - kGap / 2, 0});
  right.place(kLeft, {seam + kGap / 2, 0});
}

ShadowText& addValue(engine::Group& well, std::string text, float fontSize, float room) {
  return well.add<ShadowText>(
      {.string = std::move(text), .font = core::bold, .fontSize = fontSize, .textColor = kGold, .shrinkToWidth = room});
}

}  // namespace

StockWells::StockWells(Group& parent, const Context& ui, Point lives, Point brambits)
    : Group(parent), ui_(ui), livesValue_(addWell("Lives", lives)), brambitsValue_(addWell("Brambits", brambits)) {
  update();
}

void StockWells::update() {
  if (!isAlive()) return;
  // Without a signed-in user a default Inventory takes its place, so the wells are still filled.
  const core::Inventory stock = ui_.state.user ? ui_.state.user->inventory : core::Inventory();
  // The paid edition's lives are always "∞", and its heart beats on undisturbed.
  if (!ui_.config.is_premium || livesValue_.children().empty()) showLives(stock.lives);
  showBrambits(stock.brambits);
}

engine::Group& StockWells::addWell(const std::string& caption, Point center) {
  add<ShadowText>({.string = caption, .font = core::bold, .fontSize = 10, .position = center - Point{0, 11.5}});
  auto& value = add<Group>();
  value.position = center + Point{0, 7};
  return value;
}

void StockWells::showLives(int lives) {
  livesValue_.removeChildren();
  auto& heart = newHeart(ui_, livesValue_);
  centerPair(heart, ui_.config.is_premium ? addValue(livesValue_, "∞", 20, 30)
                                          : addValue(livesValue_, std::to_string(lives), 14, 30));
}

void StockWells::showBrambits(int brambits) {
  // The old number and coin must go first, as the new ones are added as further children.
  brambitsValue_.removeChildren();
  auto& value = addValue(brambitsValue_, std::to_string(brambits), 14, 46);
  centerPair(value, newCoin(ui_, brambitsValue_, {.offTime = ui_.platform.random.between(1000ms, 3000ms)}));
}

}  // namespace uix
