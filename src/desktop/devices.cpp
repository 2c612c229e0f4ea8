/*
 * Holds the table of devices that the window can stand for, built on the first call and shared by
 * later ones. Entries that give no font scales keep 1.
 */
#include "desktop/devices.h"

namespace desktop {

const std::map<std::string, DeviceModel>& deviceModels() {
  static const std::map<std::string, DeviceModel> kModels{
      {"tall",
       {.info = {.model = "iPhone", .platformName = "iPhone OS", .pixels = {640, 1136}, .statusBarHeight = 20}}},
      {"phone",
       {.info = {.model = "iPhone", .platformName = "iPhone OS", .pixels = {640, 960}, .statusBarHeight = 20}}},
      {"tablet",
       {.info = {.model = "iPad", .platformName = "iPhone OS", .pixels = {1536, 2048}, .statusBarHeight = 40},
        .fieldFontScale = 0.5,
        .textBoxFontScale = 0.5}},
      {"android",
       {.info = {.model = "Android", .platformName = "Android", .pixels = {640, 1080}, .statusBarHeight = 24},
        .fieldFontScale = 1.5,
        .textBoxFontScale = 7.5 / 16}},
  };
  // On "android", a font of 32 units becomes 48 points in a field and 15 in a text box.
  return kModels;
}

}  // namespace desktop
