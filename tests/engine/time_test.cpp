/*
 * Checks what happens over time: timers, tweens, easing curves, sprite clips, and what a removed
 * node had still waiting. The scheduler tests advance a scheduler by hand, while the node tests
 * advance a sandbox, so no test waits on a real clock. Callbacks record or count what they see,
 * and the tests compare that with exact times and values.
 */
#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The tween runs from 20 ms to 120 ms, so at 45 ms its share is 25 / 100 = 0.25 and at 70 ms it is
// 0.5. Even a single 1 s frame must stop at each of these moments in order, with the clock and the
// tween both set to that moment.
TEST(Scheduler, CallbacksSeeTheSameWorldAtAnyFrameRate) {
  for (const Duration frame : {Duration(1ms), Duration(6944us), Duration(50ms), Duration(1s)}) {
    Scheduler scheduler;
    const Scope scope(scheduler);
    std::vector<std::pair<Duration, float>> seen;
    float value = 0;
    const auto note = [&] { seen.emplace_back(scheduler.now(), value); };

    scope.tween({.time = 100ms, .delay = 20ms, .onComplete = note}, [&](float share) { value = share; });
    scope.after(70ms, note);
    // The inner delay counts from the 10 ms at which the outer callback is due, not from the end
    // of the frame, which gives 45 ms.
    scope.after(10ms, [&] { scope.after(35ms, note); });
    while (scheduler.now() < 1s) scheduler.advance(frame);

    EXPECT_THAT(seen, ElementsAre(std::pair(45ms, 0.25F), std::pair(70ms, 0.5F), std::pair(120ms, 1.0F)))
        << frame.count();
  }
}

TEST(Scheduler, AnEndlessReflectedTweenComesBack) {
  Scheduler scheduler;
  const Scope scope(scheduler);
  float value = 0;
  scope.tween({.time = 100ms, .endless = true, .reflect = true}, [&](float share) { value = share; });
  // Eleven runs of 100 ms and 75 ms of the twelfth, which goes backwards: 1 - 0.75 = 0.25.
  scheduler.advance(1175ms);
  EXPECT_EQ(value, 0.25F);
}

// Neighbouring samples lie 1 / 2000 apart, so the tolerance allows a slope of up to 80 and still
// catches a break in a curve. The loop ends at OutBounce, so a curve with a higher enum value
// would go untested.
TEST(Easing, EveryCurveRunsWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Ease::OutBounce); ++kind) {
    const auto at = [kind](int step) { return eased(static_cast<Ease>(kind), static_cast<float>(step) / 2000); };
    for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << kind << " at " << step;
  }
}

TEST(Lifetime, RemovingANodeDropsAllThatItAndItsChildrenWaitedFor) {
  support::Sandbox sandbox;
  auto& parent = sandbox.root().add<Group>();
  auto& child = parent.add<Group>();
  const Ref<Group> ref = child;
  int calls = 0;
  const auto reply = child.guard([&](int amount) { calls += amount; });
  child.after(20ms, [&] { ++calls; });
  child.transition({.time = 15ms, .alpha = 0, .onComplete = [&] { ++calls; }});
  // Fires before the 15 ms transition and the 20 ms timer, so both are still waiting when the
  // parent goes. The child is used after its removal, within its own callback, and a timer set on
  // a node added that late must not run either.
  child.after(10ms, [&] {
    parent.remove();
    child.add<Group>().after(0ms, [&] { ++calls; });
  });

  sandbox.advance(1s);
  reply(5);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ref);
}

TEST(Sprite, PlaysAClipToItsLastFrameAndIgnoresUnknownNames) {
  support::Sandbox sandbox;
  const ImageSheet& sheet = sandbox.ui().sheetNew;
  auto& sprite =
      sandbox.root().add<Sprite>(sheet, std::vector<Sprite::Sequence>{{"spin", "badges/coin/coin", 500ms, 2}});
  int ends = 0;
  sprite.onEnded = [&] { ++ends; };

  sprite.playClip("spin");
  sandbox.device.system.tolerateMissing = true;
  // The unknown name must leave the running clip alone, which still ends once, 1 s after its
  // start.
  sprite.pauseClip("nonsense");
  sandbox.advance(500ms);
  EXPECT_EQ(sprite.frameNumber(), 1);
  sandbox.advance(500ms);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(sprite.frame().name, sheet.framesStartingWith("badges/coin/coin").back().name);
}

}  // namespace
}  // namespace engine
