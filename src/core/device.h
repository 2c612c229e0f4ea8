#pragma once

#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/types.h"
#include "platform/system.h"

namespace core {

// The fonts, for use as Font::name.
inline constexpr std::string_view normal = "HelvCond";
inline constexpr std::string_view bold = "HelvCondBold";
inline constexpr std::string_view geek = "AncientGeek";
inline constexpr std::string_view systemFont = "System";

// The content area is scaled as a letter box and centred on the screen.
struct ContentConfiguration {
  Size size;
  std::vector<engine::ImageVariant> variants;
};

ContentConfiguration contentConfigurationFor(const platform::DeviceInfo& info);

// What layouts need to know of the device.
struct Device {
  explicit Device(const platform::DeviceInfo& info);

  bool iPhone;
  bool iPhone5;
  bool iPod;
  bool iPad;
  bool iPad3;
  bool simulator;
  bool ios;
  bool android;

  // The visible screen, which may reach beyond the content area.
  float centerX;
  float centerY;
  float screenL;
  float screenT;
  float screenR;
  float screenB;
  float screenW;
  float screenH;
  // Points per pixel.
  float scale;

  // What things anchored at the top leave free below screenT.
  float statusBarHeight;
  float inputFontSize;

  Point center() const { return {centerX, centerY}; }
  Rect screen() const { return {screenL, screenT, screenW, screenH}; }
  // The strip along the top that no screen covers with anything to read or tap.
  Rect statusBar() const { return {screenL, screenT, screenW, statusBarHeight}; }
};

}  // namespace core
