#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "ui/context.h"

namespace uix {

// Rests on one frame (the clip "off"), plays the clip "on" once, and so on without end.
class RestingSprite : public engine::Sprite {
 public:
  struct Options {
    // Every frame whose name begins with this.
    std::string frames;
    Duration onTime = 500ms;
    // `frames` + "_000" unless given.
    std::string restFrame;
    Duration offTime = 3s;
    float scale = 1;
    Point position;
  };

  RestingSprite(engine::Group& parent, const Context& ui, const Options& options);
};

RestingSprite& newRestingSprite(const Context& ui, engine::Group& parent, const RestingSprite::Options& options);

inline constexpr std::string_view kCoinFrames = "badges/coin/coin";
inline constexpr std::string_view kHeartFrames = "badges/heartbeat/heart";

// The spinning coin of the currency, or the beating heart of a life.
class Coin : public RestingSprite {
 public:
  struct Options {
    std::string_view frames = kCoinFrames;
    Duration onTime = 500ms;
    // From 3 to 5 seconds unless given.
    std::optional<Duration> offTime;
    float scale = 1;
    Point position;
  };

  Coin(engine::Group& parent, const Context& ui, const Options& options);
};

Coin& newCoin(const Context& ui, engine::Group& parent, const Coin::Options& options);

// The heart as most screens show it: half size, a beat of one second and a rest of three.
Coin& newHeart(const Context& ui, engine::Group& parent, Point position = {});

// The hourglass beside a round that someone is playing.
RestingSprite& newWaitingMarker(const Context& ui, engine::Group& parent, Point position, float scale);

// The Wumpet's eyes, to be laid over its face. They blink at uneven intervals.
engine::Sprite& newBlinkingEyes(const Context& ui, engine::Group& parent, Point position, float scale = 1);

// The Wumpet with its book, blinking.
engine::Group& newReadingWumpet(const Context& ui, engine::Group& parent);

}  // namespace uix
