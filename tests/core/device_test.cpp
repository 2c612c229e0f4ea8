/*
 * Checks how a device's pixels become the layout's screen rectangle, status bar height and input
 * font size. The first test builds devices straight from platform data; the second goes through a
 * sandbox and then a second kit, because the status bar setting counts only from the next launch.
 */
#include "core/device.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace core {
namespace {

TEST(Device, LetterBoxesItsContentArea) {
  struct Case {
    platform::DeviceInfo info;
    Rect screen;
    float statusBarHeight;
    float inputFontSize;
  };
  // The content area is 320 by 480 points, and the tighter side sets the scale. The iPad's 1920 /
  // 480 gives 4 pixels a point, so its width is 1440 / 4 = 360. The handset has 640 / 320 = 2, so
  // it is 1080 / 2 = 540 high, and the 60 points left over put its top at -30.
  const Case cases[] = {
      {{"iPhone", "iPhone OS", false, {640, 1136}, 20}, {0, 0, 320, 568}, 20, 18},
      {{"iPod touch", "iPhone OS", false, {640, 960}, 20}, {0, 0, 320, 480}, 20, 18},
      {{"iPad", "iPhone OS", false, {1440, 1920}, 20}, {0, 0, 360, 480}, 9, 36},
      {{"Handset", "Linux", false, {640, 1080}, 24}, {0, -30, 320, 540}, 24, 12},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.info.model);
    const Device device(expected.info);
    EXPECT_EQ(device.screen(), expected.screen);
    EXPECT_EQ(device.screenB, expected.screen.bottom());
    EXPECT_EQ(device.statusBarHeight, expected.statusBarHeight);
    EXPECT_EQ(device.inputFontSize, expected.inputFontSize);
    EXPECT_NE(device.android, device.ios);
  }
}

TEST(Device, AndroidLeavesRoomForTheStatusBarFromTheLaunchAfterItIsSwitchedOn) {
  support::Sandbox phone({.device = support::DeviceKind::Android});
  phone.ui().settings.statusbar = 1;
  phone.ui().settings.write();
  // Hidden, the status bar takes nothing, but the top keeps the room that it has on an iPhone.
  EXPECT_EQ(phone.ui().device.statusBarHeight, 20);

  // A second kit on the same device stands for the next launch. It learns of the switch from what
  // `write` stored, so the write has to come first.
  const uix::Kit relaunched(phone.device.interfaces(), phone.ui().config);
  EXPECT_EQ(relaunched.context().device.statusBarHeight, phone.device.system.device().statusBarHeight / 2 - 2);
  EXPECT_GT(relaunched.context().device.statusBarHeight, 20);
}

}  // namespace
}  // namespace core
