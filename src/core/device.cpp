/*
 * Chooses a content size from the model and pixel height, then derives the device flags and the
 * visible screen in content points.
 */
#include "core/device.h"

#include <algorithm>

namespace core {
namespace {

// 320 by 480 content at two pixels per point is exactly 960 high, so only taller screens qualify.
bool isTall(const platform::DeviceInfo& info) {
  return info.pixels.height > 960;
}

}  // namespace

ContentConfiguration contentConfigurationFor(const platform::DeviceInfo& info) {
  const std::vector<engine::ImageVariant> sharpVariants{{"@2x", 1.5}, {"@4x", 3}};
  if (info.model.starts_with("iPad")) return {{360, 480}, sharpVariants};
  // iPads have already returned, so this prefix stands for iPhone and iPod.
  if (info.model.starts_with("iP") && isTall(info)) return {{320, 568}, sharpVariants};
  return {{320, 480}, {{"@2x", 2}}};
}

Device::Device(const platform::DeviceInfo& info) {
  const Size content = contentConfigurationFor(info).size;
  // The smaller ratio makes all content fit. 800 by 1280 pixels with 320 by 480 content gives 2.5,
  // so screenH is 512, screenT -16 and screenB 496.
  const float pixelsPerPoint = std::min(info.pixels.width / content.width, info.pixels.height / content.height);
  scale = 1 / pixelsPerPoint;

  iPhone = info.model == "iPhone" || info.model == "iPhone Simulator";
  iPhone5 = iPhone && isTall(info);
  iPod = info.model == "iPod touch";
  iPad = info.model == "iPad" || info.model == "iPad Simulator";
  iPad3 = iPad && scale <= 0.25F;
  simulator = info.isSimulator;
  ios = info.platformName == "iPhone OS" || iPhone || iPod || iPad;
  // Whatever is not recognised as iOS counts as Android.
  android = info.platformName == "Android" || !ios;

  centerX = content.width / 2;
  centerY = content.height / 2;
  screenW = info.pixels.width / pixelsPerPoint;
  screenH = info.pixels.height / pixelsPerPoint;
  screenL = centerX - screenW / 2;
  screenT = centerY - screenH / 2;
  screenR = content.width - screenL;
  screenB = content.height - screenT;

  statusBarHeight = iPad ? info.statusBarHeight / 2 - 1 : info.statusBarHeight;
  inputFontSize = iPad ? 36 : android ? 12 : 18;
}

}  // namespace core
