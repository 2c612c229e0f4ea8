/*
 * Checks the two JSON files that are read at the start, which treat bad content in opposite ways:
 * settings fall back to defaults and are written again, while a config file with a mistake is
 * refused with an exception. Both suites use the same fixture, a temporary folder with one file in
 * it.
 */
#include "core/settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/config.h"

namespace core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct StoredFile : testing::Test {
  base::TemporaryFolder folder;
  // `Settings` is given just the folder, so this has to be the name that it picks itself.
  std::filesystem::path file = folder.path() / "data.json";

  base::Json stored() const { return base::readJsonFile(file).value(); }
};

using SettingsFile = StoredFile;
using ConfigFile = StoredFile;

TEST_F(SettingsFile, StartsFromTheDefaultsAndCountsLaunches) {
  // An empty file, one that is cut short, and valid JSON that is not an object. Each time the
  // constructor itself writes all 18 keys back, with this launch counted as the first.
  for (const char* damaged : {"", "{\"pushmode\":", "[1]"}) {
    base::writeFile(file, damaged);
    EXPECT_EQ(Settings(folder.path()).relentless, 1) << damaged;
    EXPECT_EQ(stored().size(), 18U);
    EXPECT_EQ(stored()["hasPromotedVellumix"], -10);
  }
  // The last round left a whole file with a count of 1, so one more construction makes it 2.
  EXPECT_EQ(Settings(folder.path()).relentless, 2);
}

TEST_F(SettingsFile, KeepsZerosAndUnknownKeysAndReplacesWrongTypes) {
  // Zero is a value, not a gap, so both zeros stay. A text, a boolean and a number in the wrong
  // places give way to the defaults; `false` is not read as 0.
  base::writeFile(file, R"({"pushmode":0,"bgmVolume":0,"sfxVolume":"loud","rateMe":false,"merged":7,"later":[1]})");
  Settings settings(folder.path());
  EXPECT_EQ(settings.pushmode, 0);
  EXPECT_EQ(settings.bgmVolume, 0);
  EXPECT_EQ(settings.sfxVolume, 1);
  EXPECT_EQ(settings.rateMe, 1);
  EXPECT_EQ(settings.merged, "");

  // Too large for 32 bits, so a time that was narrowed on its way through the file would come back
  // different.
  settings.gamecenterchecked = platform::fromEpoch(5'000'000'000);
  settings.write();
  EXPECT_EQ(Settings(folder.path()).gamecenterchecked, settings.gamecenterchecked);
  EXPECT_EQ(stored()["later"], base::Json::array({1}));
}

TEST_F(SettingsFile, IsReplacedWholeAndNeverWrittenInPlace) {
  Settings settings(folder.path());
  const auto before = base::readFile(file);
  // Both names now share one content. Writing in place would change `old` as well; it stays the
  // same because the new settings arrive as another file under the old name.
  std::filesystem::create_hard_link(file, folder.path() / "old");
  settings.lowfx = 1;
  settings.write();
  EXPECT_EQ(stored()["lowfx"], 1);
  EXPECT_EQ(base::readFile(folder.path() / "old"), before);
}

TEST_F(ConfigFile, IsLaidOverTheEditionsDefaults) {
  base::writeFile(file, R"({"server":"http://play.example/","store_url":"","AD_NETWORK_IDS":{"Android":"ab"}})");
  const Config free = withConfigFile(defaultConfig(Edition::Free), file);
  EXPECT_EQ(free.server, "http://play.example/");
  EXPECT_EQ(free.secure, defaultConfig(Edition::Free).secure);
  EXPECT_EQ(free.AD_NETWORK_IDS.at("Android"), "ab");
  // The same file names an ad network, but the paid edition does not take it over.
  EXPECT_TRUE(withConfigFile(defaultConfig(Edition::Paid), file).AD_NETWORK_IDS.empty());
}

TEST_F(ConfigFile, SaysWhatIsWrongWithIt) {
  // Reads the file anew at each call. The first check comes before anything has been written, so
  // it meets a missing file.
  const auto load = [this] { withConfigFile(defaultConfig(Edition::Paid), file); };
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
  // Each case breaks one rule. The server address, for one, lacks the closing slash that the
  // accepted file above has.
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "not a JSON object"},
      {R"({"savehistory":true})", "no setting \"savehistory\""},
      {R"({"app_id":5})", "must be a text"},
      {R"({"server":"http://play.example"})", "must end in"},
      {R"({"web_site":"file:///etc"})", "must begin with"},
      {R"({"AD_NETWORK_IDS":{"Android":1}})", "object of texts"},
  };
  for (const auto& [content, complaint] : cases) {
    base::writeFile(file, content);
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace core
