/*
 * Shows earned amounts one at a time: a Wumpet slides down from above the screen, a bubble beside
 * it names the amount, and both leave again. The amount on show stays at the front of the queue
 * until its popup is gone, so the queue's size tells whether a popup is running. An amount that
 * comes in meanwhile only joins the queue, and the completion callback of the running popup starts
 * the next one.
 */
#include "screens/round/currency_popups.h"

#include <utility>

#include <fmt/core.h>

#include "engine/preload.h"
#include "engine/shapes.h"
#include "ui/pressable.h"
#include "ui/style.h"
#include "ui/text.h"

namespace screens {
namespace {

using engine::Ease;

constexpr std::string_view kBubble = "popup_text_bubble.png";
constexpr std::string_view kWumpet = "popup_wumpet.png";
constexpr Duration kStep = 250ms;
constexpr Duration kPause = 1500ms;

// Image and text share one group, so the caller can slide, scale and fade them as one. An amount
// of 1 reads "1 brambit", while 0 or 2 takes the plural.
engine::Group& addBubble(const uix::Context& ui, engine::Group& parent, int amount) {
  auto& bubble = parent.add<engine::Group>();
  bubble.add<engine::Image>(ui.image(kBubble));
  bubble
      .add<uix::WrappedText>({.string = fmt::format("Hey! You earned {} brambit{}!", amount, amount == 1 ? "" : "s"),
                              .limit = 15,
                              .font = core::bold,
                              .fontSize = 14,
                              .lineHeight = 1.15F,
                              .align = engine::Align::Center,
                              .textColor = uix::kInk,
                              .shadowColor = kClear})
      .place(kCenter, {4, -3});
  return bubble;
}

void newBPopup(const uix::Context& ui, engine::Group& parent, int amount, uix::Action onDone) {
  auto& popup = parent.add<engine::Group>();
  popup.add<engine::Image>(ui.image(kWumpet)).anchor = kTopLeft;
  // The height is taken while the Wumpet is the only child, so the popup starts just clear of the
  // screen's top edge.
  const float above = ui.device.screenT - popup.height();
  popup.position = {ui.device.screenL, above};

  auto& bubble = addBubble(ui, popup, amount);
  // It comes to rest squarely on the score, so that no half figures show round it.
  const Point rest{ui.device.screenW / 2 - 4, ui.device.statusBarHeight + 36};
  // Positions here count from the popup's own origin, which comes to the screen's top left corner.
  // The bubble starts 52 to the left of its resting place and slides right as it grows.
  bubble.position = rest - Point{52, 0};
  bubble.alpha = 0;
  bubble.setScale(0.5);

  // The popup is removed first because onDone may build the next one at once.
  const auto done = [&popup, onDone = std::move(onDone)] {
    popup.remove();
    onDone();
  };
  // The four transitions are set up together and kept in order by their delays. The Wumpet arrives
  // from 0 to 250 ms and the bubble opens from 250 to 500. It stays until 2000 and has closed by
  // 2250, and the Wumpet is gone at 2500, when done runs. A change to either duration has to keep
  // these delays in step.
  popup.transition({.time = kStep, .ease = Ease::OutBack, .y = ui.device.screenT});
  bubble.transition({.time = kStep, .delay = kStep, .ease = Ease::OutBack, .x = rest.x, .scale = 1, .alpha = 1});
  bubble.transition({.time = kStep, .delay = 2 * kStep + kPause, .ease = Ease::InBack, .scale = 0, .alpha = 0});
  popup.transition({.time = kStep, .delay = 3 * kStep + kPause, .ease = Ease::InBack, .y = above, .onComplete = done});
}

}  // namespace

CurrencyPopups::CurrencyPopups(Group& parent, const uix::Context& ui) : Group(parent), ui_(ui) {
  for (const std::string_view name : {kBubble, kWumpet}) add<engine::Preload>(ui.image(name));
}

void CurrencyPopups::announce(int amount) {
  queue_.push_back(amount);
  // A size of 1 after the push means that nothing was showing. With 2 or more, the running popup's
  // callback gets to the new amount.
  if (queue_.size() == 1) showBPop();
}

void CurrencyPopups::showBPop() {
  newBPopup(ui_, *this, queue_.front(), [this] {
    // The amount leaves the queue only now. Popped any earlier, it would let announce() start a
    // second popup over the first.
    queue_.pop_front();
    if (!queue_.empty()) showBPop();
  });
  ui_.audio.PlaySFX(core::Sound::WUMPET,
                    {.onComplete = guard([this] { ui_.audio.PlaySFX(core::Sound::BRAMBITS_EARNED); })});
}

}  // namespace screens
