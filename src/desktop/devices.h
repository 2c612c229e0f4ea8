#pragma once

#include <map>
#include <string>

#include "platform/system.h"

namespace desktop {

// A phone or tablet whose screen the window stands for.
struct DeviceModel {
  platform::DeviceInfo info;
  // Native controls take font sizes in the device's own units; these are the points to a unit.
  float fieldFontScale = 1;
  float textBoxFontScale = 1;
};

// By the name that --device takes.
const std::map<std::string, DeviceModel>& deviceModels();

}  // namespace desktop
