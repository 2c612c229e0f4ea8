/*
 * Lays out the bar around the middle of its top edge, just below the status bar. Child positions
 * count from there, which puts the round's number 99 to the left of the score and the multiplier
 * 99 to the right.
 */
#include "screens/round/round_header.h"

#include "ui/style.h"

namespace screens {

RoundHeader::RoundHeader(Group& parent, const Options& options)
    : Group(parent),
      score(add<ScoreCounter>(options.ui, Point{0, 35})),
      quitButton(add<uix::Button>({.images = uix::buttonFrames(options.ui, "game/quit_btn"),
                                   .width = 36,
                                   .height = 36,
                                   .isDisabled = true,
                                   .position = {options.ui.device.screenW / 2 - 18, 16},
                                   .onRelease = options.onQuit})),
      multiplierIcon(add<MultiplierIcon>(options.ui, Point{99, 40}, options.onDecay)) {
  const core::Device& device = options.ui.device;
  // With x at the screen's centre, the quit button's offset of half the screen less 18, half its
  // own width, sets it against the right edge.
  position = {device.centerX, device.screenT + device.statusBarHeight};
  auto& bar = add<engine::Image>(options.ui.frame("game/header"));
  bar.anchor = kTop;
  // The bar is added after the score, the button and the multiplier, and would cover them if it
  // weren't sent to the back.
  bar.toBack();
  add<uix::ShadowText>({.string = "Round", .font = core::bold, .fontSize = 10, .position = {-99, 28.5}});
  add<uix::ShadowText>({.string = std::to_string(options.round),
                        .font = core::geek,
                        .fontSize = 31,
                        .textColor = uix::kGold,
                        .position = {-99, 47}});
}

}  // namespace screens
