/*
 * Runs the background, explosions, flash and text effect in a Sandbox whose time the tests advance
 * by hand. Most checks count live particles or the root's children, to show that effects end and
 * remove themselves. The rest compare drawn corners, sizes and the state of the game's random
 * generator.
 */
#include <gtest/gtest.h>

#include "effects/background.h"
#include "effects/explosion.h"
#include "effects/flash.h"
#include "effects/text_effect.h"
#include "support/sandbox.h"

namespace effects {
namespace {

// Looks at direct children only; an emitter deeper down is not counted.
std::size_t particlesIn(const engine::Group& group) {
  std::size_t count = 0;
  for (const auto& child : group.children()) {
    if (const auto* emitter = dynamic_cast<engine::Emitter*>(child.get())) count += emitter->particleCount();
  }
  return count;
}

TEST(Background, BubblesStopAndComeBackButNeverRiseOnAndroid) {
  for (const auto kind : {support::DeviceKind::Tall, support::DeviceKind::Android}) {
    support::Sandbox phone({.device = kind});
    const bool hasBubbles = kind != support::DeviceKind::Android;
    Background& background = newBackground(phone.root(), phone.ui().device);
    // Forty seconds give the bubbles time to pile up, so the limit of 200 shows that old ones go
    // as new ones come.
    phone.advance(40s);
    EXPECT_EQ(particlesIn(background) > 0, hasBubbles);
    EXPECT_LT(particlesIn(background), 200U);
    background.disable();
    phone.advance(1s);
    EXPECT_EQ(particlesIn(background), 0U);
    background.enable();
    phone.advance(2s);
    EXPECT_EQ(particlesIn(background) > 0, hasBubbles);
  }
}

TEST(Bursts, CleanUpAfterThemselvesAndLeaveTheGamesChanceAlone) {
  support::Sandbox phone;
  // A copy of the generator taken before the bursts. If an effect drew from the device's own, the
  // two would differ in their next number.
  platform::Random untouched = phone.device.random;
  explosion::small(phone.root(), phone.root(), {100, 100});
  EXPECT_EQ(particlesIn(phone.root()), 1U);
  newFlash(phone.root(), {.position = {100, 100}});
  explosion::normal(phone.root(), phone.root(), {100, 100});
  phone.advance(400ms);
  EXPECT_EQ(particlesIn(phone.root()), 1U + 2 + 10);
  // With the 400 ms before, 3 seconds have passed since the last burst began, and not even an
  // empty node may remain.
  phone.advance(2600ms);
  EXPECT_TRUE(phone.root().children().empty());
  EXPECT_EQ(phone.device.random.between(0, 1'000'000), untouched.between(0, 1'000'000));
}

TEST(Bursts, LookTheSameAtEveryFrameRate) {
  const auto cornersAfterHalfASecond = [](Duration frameTime) {
    // A new sandbox for each run gives both the same starting state, so the frame time is the one
    // difference.
    support::Sandbox phone;
    phone.frameTime = frameTime;
    explosion::normal(phone.root(), phone.root(), {160, 200});
    phone.advance(500ms);
    phone.stage().draw();
    std::vector<Point> corners;
    for (const platform::Vertex& vertex : phone.device.canvas.triangles) corners.push_back(vertex.position);
    return corners;
  };
  // Two empty lists would compare equal, so this makes sure that something was drawn.
  EXPECT_FALSE(cornersAfterHalfASecond(7ms).empty());
  EXPECT_EQ(cornersAfterHalfASecond(7ms), cornersAfterHalfASecond(50ms));
}

TEST(TextEffect, StacksLinesOrCharactersRisesAndGoes) {
  support::Sandbox phone;
  const auto show = [&phone](std::string text, bool topDown = false) -> engine::Node& {
    return newTextEffect(phone.root(), {.text = std::move(text), .topDown = topDown, .position = {160, 200}});
  };
  // The bar separates lines, so the width is that of the longer line, START. Two lines are as high
  // as "1 0" set top down, where the space takes no room.
  const engine::Node& lines = show("START|NOW!");
  EXPECT_EQ(lines.width(), show("START").width());
  EXPECT_EQ(lines.height(), show("1 0", true).height());
  EXPECT_EQ(show("100", true).width(), show("0").width());

  phone.advance(1199ms);
  // The effect has risen by 30 from its position at 200. It is removed at 1200 ms, after which the
  // lines reference must not be used.
  EXPECT_EQ(lines.bounds().center(), (Point{160, 170}));
  phone.advance(1ms);
  EXPECT_TRUE(phone.root().children().empty());
}

}  // namespace
}  // namespace effects
