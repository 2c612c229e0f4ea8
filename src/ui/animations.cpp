/*
 * Builds the small animated sprites of the interface. Each clip plays once and the `onEnded`
 * handler picks the next, which lets rest and movement have their own lengths. Coins, hearts and
 * waiting markers are all a `RestingSprite` with other options, while the eyes have a handler of
 * their own that makes a random choice.
 */
#include "ui/animations.h"

namespace uix {
namespace {

std::vector<engine::Sprite::Sequence> sequencesOf(const RestingSprite::Options& options) {
  // With `frames` set to "badges/coin/coin" the default rest frame is "badges/coin/coin_000".
  const std::string rest = options.restFrame.empty() ? options.frames + "_000" : options.restFrame;
  return {{"on", options.frames, options.onTime, 1}, {"off", rest, options.offTime, 1}};
}

RestingSprite::Options spriteOptions(const Coin::Options& options, platform::Random& random) {
  // A random rest is drawn once per coin, for example 3700 ms, and then kept, so coins side by
  // side can drift out of step.
  return {.frames = std::string(options.frames),
          .onTime = options.onTime,
          .offTime = options.offTime ? *options.offTime : random.between(3000ms, 5000ms),
          .scale = options.scale,
          .position = options.position};
}

}  // namespace

RestingSprite::RestingSprite(engine::Group& parent, const Context& ui, const Options& options)
    : Sprite(parent, ui.sheetNew, sequencesOf(options)) {
  position = options.position;
  setScale(options.scale);
  // `clipName()` is the clip that has just ended, so the two alternate.
  onEnded = [this] { playClip(clipName() == "on" ? "off" : "on"); };
  playClip("off");
}

RestingSprite& newRestingSprite(const Context& ui, engine::Group& parent, const RestingSprite::Options& options) {
  return parent.add<RestingSprite>(ui, options);
}

Coin::Coin(engine::Group& parent, const Context& ui, const Options& options)
    : RestingSprite(parent, ui, spriteOptions(options, ui.platform.random)) {}

Coin& newCoin(const Context& ui, engine::Group& parent, const Coin::Options& options) {
  return parent.add<Coin>(ui, options);
}

Coin& newHeart(const Context& ui, engine::Group& parent, Point position) {
  return newCoin(ui, parent, {.frames = kHeartFrames, .onTime = 1s, .offTime = 3s, .scale = 0.5, .position = position});
}

RestingSprite& newWaitingMarker(const Context& ui, engine::Group& parent, Point position, float scale) {
  return newRestingSprite(ui, parent,
                          {.frames = "score/waiting/waiting_",
                           .onTime = 1s,
                           .restFrame = "score/waiting/waiting_014",
                           .scale = scale,
                           .position = position});
}

engine::Sprite& newBlinkingEyes(const Context& ui, engine::Group& parent, Point position, float scale) {
  platform::Random& random = ui.platform.random;
  // Both idle lengths are fixed here for these eyes; what varies later is which of the two follows
  // a blink. If 2500 and 6000 ms are drawn, each pause is one of those two.
  const std::vector<engine::Sprite::Sequence> sequences{
      {"blink", "blink/blink_", 160ms, 1},
      {"idle1", "blink/blink_000", random.between(2000ms, 4000ms), 1},
      {"idle2", "blink/blink_000", random.between(4000ms, 8000ms), 1},
  };
  auto& eyes = parent.add<engine::Sprite>(ui.sheetNew, sequences);
  eyes.position = position;
  eyes.setScale(scale);
  eyes.onEnded = [&eyes, &random] {
    if (eyes.clipName() != "blink") return eyes.playClip("blink");
    eyes.playClip(random.between(1, 2) == 1 ? "idle1" : "idle2");
  };
  eyes.playClip("blink");
  return eyes;
}

engine::Group& newReadingWumpet(const Context& ui, engine::Group& parent) {
  auto& wumpet = parent.add<engine::Group>();
  // The top left anchor puts the image's corner at the group's origin, from which the eyes'
  // position is measured.
  wumpet.add<engine::Image>(ui.image("wumpet_tips.png")).anchor = kTopLeft;
  newBlinkingEyes(ui, wumpet, {141, 100}, 1.2F);
  return wumpet;
}

}  // namespace uix
