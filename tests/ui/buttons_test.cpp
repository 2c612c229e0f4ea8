/*
 * Drives buttons, modal rows, tabs and steppers with a simulated finger on an otherwise empty
 * stage. Handlers write to the fixture's log, which is compared with the expected calls, while
 * pictures and played sounds show the widget's own state. Touches take no time, so every wait that
 * a widget needs is an explicit advance.
 */
#include "ui/button.h"
#include "ui/fixture.h"
#include "ui/modal_button.h"
#include "ui/shade.h"
#include "ui/stepper.h"
#include "ui/tab_bar.h"

namespace uix {
namespace {

struct Buttons : WidgetTest {
  Button& addButton() {
    return newButton(
        ui(), root(),
        {.images = buttonFrames(ui(), "header/back_btn"), .label = "Go", .position = kMiddle, .onRelease = note("go")});
  }
};

TEST_F(Buttons, AReleaseCountsWithin32Points) {
  const Point edge = addButton().bounds().at(kRight);
  press(kMiddle);
  EXPECT_TRUE(seesPicture("header/back_btn_press"));
  // 40 points past the edge is outside the margin and 20 is inside. Leaving it gives up the press
  // for good: coming back before the release does not revive it.
  moveTo(edge + Point{40, 0});
  EXPECT_FALSE(seesPicture("header/back_btn_press"));
  moveTo(kMiddle);
  release();
  EXPECT_EQ(log, Log{});

  drag(kMiddle, edge + Point{20, 0});
  EXPECT_EQ(log, Log{"go"});
  EXPECT_TRUE(seesPicture("header/back_btn"));
}

TEST_F(Buttons, IgnoreASecondTapFor250Milliseconds) {
  addButton();
  tap("Go");
  advance(240ms);
  tap("Go");
  EXPECT_EQ(log.size(), 1U);
  // Now 260ms after the first tap but only 20ms after the second, so an ignored tap does not start
  // the wait anew.
  advance(20ms);
  tap("Go");
  EXPECT_EQ(log.size(), 2U);
}

TEST_F(Buttons, AHandlerMayDisableOrRemoveItsButton) {
  Button& button = addButton();
  button.onRelease = [&] {
    button.isDisabled = true;
    button.alpha = 0.5;
  };
  tap("Go");
  advance(1s);
  button.onRelease = [&] { button.remove(); };
  // The disabled button still takes the touch but does not run its handler, which would have
  // removed it. Its alpha stays as the first handler set it.
  tap("Go");
  EXPECT_EQ(button.alpha, 0.5);

  button.isDisabled = false;
  tap("Go");
  advance(1s);
  EXPECT_FALSE(sees("Go"));
}

TEST_F(Buttons, ARowTogglesItsCheckBeforeItsHandlerRuns) {
  auto& row = newModalButton(ui(), root(), {.label = "Row", .hasCheck = true, .hasBadge = true, .position = kMiddle});
  row.onRelease = [&] { log.emplace_back(row.isChecked() ? "on" : "off"); };
  // A release 100 points away neither toggles the row nor clears its badge; the first real tap
  // does both.
  drag(kMiddle, kMiddle + Point{0, 100});
  EXPECT_TRUE(seesPicture("badges/02"));
  tap("Row");
  tap("Row");
  EXPECT_EQ(log, (Log{"on", "off"}));
  EXPECT_EQ(device.mixer.played, (Log{"CheckBox", "UnCheckBox"}));
  EXPECT_FALSE(seesPicture("badges/02"));
}

TEST_F(Buttons, TouchesPassThroughIdleRowsAndPlainTextsButNotThroughShades) {
  addButton();
  newModalButton(ui(), root(), {.position = kMiddle});
  newModalButton(ui(), root(), {.position = kMiddle, .onRelease = note("row")}).setState(false);
  newWrappedText(ui(), root(), {.string = "Just words", .position = kMiddle - Point{5, 5}});
  tapAt(kMiddle);
  // Gets past the wait between two taps, so that only the shade can be what stops the second one.
  advance(1s);
  newShade(ui(), root());
  tapAt(kMiddle);
  EXPECT_EQ(log, Log{"go"});
}

TEST_F(Buttons, OnlyATabThatIsNotSelectedAnswers) {
  auto& bar = newTabBar(ui(), root(), {.buttons = {{"A", note("a")}, {"B", note("b")}, {"C", note("c")}}});
  bar.setButtonState(1, true);
  bar.setButtonBadge(2, true);
  EXPECT_TRUE(seesPicture("badges/01"));
  tap("A");
  tap("B");
  tap("B");
  // Tabs count from 1, so A is already selected before it is tapped. Its entry comes from
  // setButtonState, which plays no tap sound; the one sound belongs to the first tap on B.
  EXPECT_EQ(log, (Log{"a", "b"}));
  EXPECT_EQ(bar.selected, 2);
  EXPECT_EQ(findPictures("menu/tab_2").size(), 1U);
  EXPECT_FALSE(seesPicture("badges/01"));
  EXPECT_EQ(device.mixer.timesPlayed("ButtonTap"), 1);
}

TEST_F(Buttons, AHeldStepperSpeedsUpAndStartsSlowlyAgain) {
  std::vector<int> times;
  const auto record = [&](StepPhase, int) { times.push_back(static_cast<int>(root().now() / 1ms)); };
  const auto& stepper = newStepper(ui(), root(), {.position = kMiddle, .onPress = record});
  for (const Duration held : {1800ms, 500ms}) {
    press(stepper.plusBtn().stageBounds().center());
    advance(held);
    release();
    advance(200ms);
  }
  // The gaps start at 400ms and shrink by about a fifth: 320, 256, 204. The second press, at 2000,
  // begins with 400 again. Ten steps and two more make the 12 below.
  EXPECT_THAT(times, testing::ElementsAre(0, 400, 720, 976, 1180, 1344, 1475, 1580, 1664, 1734, 2000, 2400));
  EXPECT_TRUE(seesText("12"));
}

TEST_F(Buttons, AStepperStopsAtItsLimit) {
  std::vector<StepPhase> phases;
  const auto record = [&](StepPhase phase, int) { phases.push_back(phase); };
  const auto& stepper =
      newStepper(ui(), root(), {.initialValue = 2, .minValue = 0, .position = kMiddle, .onPress = record});
  press(stepper.minusBtn().stageBounds().center());
  advance(2s);
  release();
  // From 2 the first step reports Decrement; the step that reaches 0 reports MinLimit instead, and
  // holding on reports nothing more.
  EXPECT_EQ(phases, (std::vector{StepPhase::Decrement, StepPhase::MinLimit}));
  EXPECT_EQ(stepper.minusBtn().alpha, 0.4F);
  EXPECT_TRUE(seesPicture("modals/stepper_minus"));
}

}  // namespace
}  // namespace uix
