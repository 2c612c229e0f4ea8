#include "ui/currency_bar.h"

#include "ui/animations.h"
#include "ui/button.h"
#include "ui/style.h"

namespace uix {
namespace {

constexpr float kGap = 3;

// Sets two things side by side, centred on their parent's origin.
void centerPair(engine::Node& left, engine::Node& right) {
  const float seam = (left.width() - right.width()) / 2;
  left.place(kRight, {seam - kGap / 2, 0});
  right.place(kLeft, {seam + kGap / 2, 0});
}

ShadowText& addValue(engine::Group& well, std::string text, float fontSize, float room) {
  return well.add<ShadowText>(
      {.string = std::move(text), .font = core::bold, .fontSize = fontSize, .textColor = kGold, .shrinkToWidth = room});
}

}  // namespace

BBar::BBar(Group& parent, const Context& ui, Options options) : Group(parent), ui_(ui) {
  position = options.position;
  add<engine::Image>(ui.frame("menu/credits_n_lives_bar"));
  add<Button>({.images = buttonFrames(ui, "menu/stats_btn_footer"),
               .width = 36,
               .height = 34,
               .position = {-136, 3},
               .onRelease = withTapSound(ui, std::move(options.onStatistics))});
  livesValue_ = &addWell("Lives", -82);
  brambitsValue_ = &addWell("Brambits", -9);
  addGetMoreButton(std::move(options.onGetMore));
  addArrows();
  showLives();
  showBrambits();
}

void BBar::update() {
  if (!isAlive()) return;
  if (!ui_.config.is_premium) showLives();
  showBrambits();
}

void BBar::addGetMoreButton(std::function<void(Action)> onGetMore) {
  const auto open = [this, onGetMore = std::move(onGetMore)] { onGetMore(guard([this] { update(); })); };
  Group& face = add<Button>({.images = buttonFrames(ui_, "menu/credits_n_lives_btn"),
                             .position = {84, 3},
                             .onRelease = withTapSound(ui_, open)})
                    .face();
  auto& title = face.add<WrappedText>({.string = "BRAMBITS & TOOLS",
                                       .limit = 10,
                                       .font = core::bold,
                                       .align = engine::Align::Center,
                                       .textColor = kGold});
  title.place(kLeft, {-44, -1.5});
  auto& more = face.add<WrappedText>(
      {.string = "Get more", .limit = 5, .font = core::bold, .fontSize = 9, .align = engine::Align::Center});
  more.place(kCenter, {(title.bounds().right() + 45) / 2, -1.5});
}

void BBar::addArrows() {
  auto& big = add<engine::Image>(ui_.frame("menu/credits_n_lives_arrow_big"));
  auto& small = add<engine::Image>(ui_.frame("menu/credits_n_lives_arrow_small"));
  big.position = {142, 2};
  small.position = {152, 2};
  small.alpha = 0;
  arrows_ = tween({.time = 1s, .endless = true, .reflect = true}, [&big, &small](float share) {
    big.alpha = 1 - share;
    small.alpha = share;
  });
}

engine::Group& BBar::addWell(const std::string& caption, float x) {
  add<ShadowText>({.string = caption, .font = core::bold, .fontSize = 10, .position = {x, -9.5}});
  auto& value = add<Group>();
  value.position = {x, 9};
  return value;
}

void BBar::showLives() {
  livesValue_->removeChildren();
  auto& heart = newHeart(ui_, *livesValue_);
  centerPair(heart, ui_.config.is_premium ? addValue(*livesValue_, "∞", 20, 30)
                                          : addValue(*livesValue_, std::to_string(stock().lives), 14, 30));
}

void BBar::showBrambits() {
  brambitsValue_->removeChildren();
  auto& value = addValue(*brambitsValue_, std::to_string(stock().brambits), 14, 46);
  centerPair(value, newCoin(ui_, *brambitsValue_, {.offTime = ui_.platform.random.between(1000ms, 3000ms)}));
}

core::Inventory BBar::stock() const {
  return ui_.state.user ? ui_.state.user->inventory : core::Inventory();
}

BBar& newBBar(const Context& ui, engine::Group& parent, BBar::Options options) {
  return parent.add<BBar>(ui, std::move(options));
}

}  // namespace uix
