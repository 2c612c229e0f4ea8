/*
 * Loads the settings from a JSON file, counts the launch and saves them again. `forEachSetting` is
 * the single list that pairs names with members; the constructor and `write` both walk it, so a
 * member left out of it is neither loaded nor saved. The overloads of `read` and `toJson` choose
 * the conversion by the member's type. `stored_` keeps the file as it was at the start, and each
 * write lays the current values over a copy of it.
 */
#include "core/settings.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace core {
namespace {

// `Values` is deduced as const or not, so one list serves both loading and saving. The strings are
// the names in the file: changing one loses the value that devices have saved under it.
template <class Values, class Visitor>
void forEachSetting(Values& values, Visitor visit) {
  visit("bgmVolume", values.bgmVolume);
  visit("sfxVolume", values.sfxVolume);
  visit("btnVolume", values.btnVolume);
  visit("rateMe", values.rateMe);
  visit("rateMeCount", values.rateMeCount);
  visit("colorblind", values.colorblind);
  visit("merged", values.merged);
  visit("hd", values.hd);
  visit("statusbar", values.statusbar);
  visit("gamecenterchecked", values.gamecenterchecked);
  visit("autogamecenter", values.autogamecenter);
  visit("fullscreens", values.fullscreens);
  visit("relentless", values.relentless);
  visit("seen_tutorial", values.seen_tutorial);
  visit("disable_solo_round_warning", values.disable_solo_round_warning);
  visit("lowfx", values.lowfx);
  visit("hasPromotedVellumix", values.hasPromotedVellumix);
  visit("pushmode", values.pushmode);
}

std::optional<std::int64_t> wholeNumber(const base::Json& stored) {
  // Only JSON numbers get through, so any other type leaves the setting alone.
  return stored.is_number() ? base::asInteger(stored) : std::nullopt;
}

// Like the other overloads, leaves its target untouched on a wrong type, which is how the initial
// values in `SettingValues` act as defaults. A stored 1.7 becomes 1.
void read(const base::Json& stored, double& volume) {
  if (stored.is_number()) volume = std::clamp(stored.get<double>(), 0.0, 1.0);
}

void read(const base::Json& stored, int& count) {
  // Leaves room to go on counting.
  constexpr std::int64_t kLimit = 1'000'000'000;
  if (const auto number = wholeNumber(stored)) count = static_cast<int>(std::clamp(*number, -kLimit, kLimit));
}

void read(const base::Json& stored, platform::Timestamp& time) {
  if (const auto number = wholeNumber(stored)) time = platform::fromEpoch(*number);
}

void read(const base::Json& stored, std::string& text) {
  if (stored.is_string()) stored.get_to(text);
}

base::Json toJson(const auto& value) {
  return value;
}

base::Json toJson(platform::Timestamp time) {
  return platform::toEpoch(time);
}

}  // namespace

Settings::Settings(const std::filesystem::path& documents)
    : file_(documents / "data.json"), stored_(std::make_shared<const base::Json>(base::readJsonObject(file_))) {
  forEachSetting(*this, [this](const char* key, auto& value) { read(base::memberOf(*stored_, key), value); });
  // Must follow the loading, which would otherwise overwrite the new count with the stored one.
  ++relentless;
  write();
}

void Settings::write() const {
  // Starting from the stored members, not from an empty object, is what carries unknown ones
  // through.
  base::Json record = *stored_;
  forEachSetting(*this, [&record](const char* key, const auto& value) { record[key] = toJson(value); });
  base::writeJsonFile(file_, record);
}

}  // namespace core
