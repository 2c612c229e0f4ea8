#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/json.h"
#include "platform/clock.h"

namespace core {

// The preferences and small counters of this device. Switches are 0 or 1, as the file holds them.
struct SettingValues {
  double bgmVolume = 0.2;
  double sfxVolume = 1;
  double btnVolume = 0.8;
  int rateMe = 1;
  int rateMeCount = 0;
  int colorblind = 0;
  std::string merged;
  int hd = 0;
  int statusbar = 0;
  platform::Timestamp gamecenterchecked{};
  int autogamecenter = 1;
  int fullscreens = 0;
  int relentless = 0;
  int seen_tutorial = 0;
  int disable_solo_round_warning = 0;
  int lowfx = 0;
  int hasPromotedVellumix = -10;
  // 0 off, 1 all, 2 banner.
  int pushmode = 1;
};

// Whoever changes a value calls `write` straight after.
class Settings : public SettingValues {
 public:
  // Reads "data.json", counts this launch and writes the file back. A value of the wrong type takes its default.
  explicit Settings(const std::filesystem::path& documents);

  // Members of the file that this version does not know are kept. A failure leaves the file as it was.
  void write() const;

 private:
  std::filesystem::path file_;
  std::shared_ptr<const base::Json> stored_;
};

}  // namespace core
