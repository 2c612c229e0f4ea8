/*
 * Builds a strip of fixed layout once, in the constructor, and afterwards works on the wells,
 * through update(), and on the opacity of the two arrows, which a tween drives without end. The
 * get-more button hands the dialog a callback that leads back to update(), so the stock is read
 * again when the dialog closes.
 */
#include "ui/currency_bar.h"

#include "ui/button.h"
#include "ui/style.h"

namespace uix {

BBar::BBar(Group& parent, const Context& ui, Options options) : Group(parent), ui_(ui) {
  position = options.position;
  // Has to be the first child, since localBounds() reports the bounds of children().front() as
  // those of the whole bar.
  add<engine::Image>(ui.frame("menu/credits_n_lives_bar"));
  add<Button>({.images = buttonFrames(ui, "menu/stats_btn_footer"),
               .width = 36,
               .height = 34,
               .position = {-136, 3},
               .onRelease = withTapSound(ui, std::move(options.onStatistics))});
  wells_ = &add<StockWells>(ui, Point{-82, 2}, Point{-9, 2});
  addGetMoreButton(std::move(options.onGetMore));
  addArrows();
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
  title.place(kLeft, {-42.5, -0.5});
  auto& more = face.add<WrappedText>(
      {.string = "Get more", .limit = 5, .font = core::bold, .fontSize = 9, .align = engine::Align::Center});
  // Centres the label between the title's right edge and x = 45; a title ending at 5 puts it at
  // 25.
  more.place(kCenter, {(title.bounds().right() + 45) / 2, -0.5});
}

void BBar::addArrows() {
  auto& big = add<engine::Image>(ui_.frame("menu/credits_n_lives_arrow_big"));
  auto& small = add<engine::Image>(ui_.frame("menu/credits_n_lives_arrow_small"));
  big.position = {142, 2};
  small.position = {152, 2};
  small.alpha = 0;
  // The two alphas add up to 1 at each step, so one arrow fades in as the other fades out.
  arrows_ = tween({.time = 1s, .endless = true, .reflect = true}, [&big, &small](float share) {
    big.alpha = 1 - share;
    small.alpha = share;
  });
}

BBar& newBBar(const Context& ui, engine::Group& parent, BBar::Options options) {
  return parent.add<BBar>(ui, std::move(options));
}

}  // namespace uix
