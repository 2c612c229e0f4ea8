#include <gmock/gmock.h>

#include "core/levels.h"
#include "services/achievement_table.h"
#include "support/sandbox.h"
#include "support/sources.h"

namespace app {
namespace {

using support::findInSources;

// The fake platform throws when it is asked for a picture that does not exist.
class Pictures : public testing::Test {
 protected:
  support::Sandbox sandbox;
  const uix::Context& ui = sandbox.ui();
};

TEST_F(Pictures, HoldEveryFrameThatTheSourcesName) {
  for (const auto& use : findInSources(R"re((?:\.frame\(|buttonFrames\([^,]+, )"([\w/]+)"\))re")) {
    EXPECT_NO_THROW(ui.frame(use.text)) << use.text << " in " << use.file;
  }
  // Elsewhere a name may be that of a clip, or be completed as the game runs.
  for (const auto& use : findInSources(
           R"re("((?:avatars|badges|blink|game|header|intro|menu|modals|notifications|score)/[\w/]*)["{])re")) {
    EXPECT_NO_THROW(ui.sheetNew.framesStartingWith(use.text)) << use.text << " in " << use.file;
  }
}

TEST_F(Pictures, HoldEveryImageThatTheSourcesName) {
  for (const auto& use : findInSources(R"re("(?:images/)?([a-z][\w/]*\.(?:png|jpg))")re")) {
    EXPECT_NO_THROW(ui.image(use.text)) << use.text << " in " << use.file;
  }
}

TEST_F(Pictures, HoldAnIconForEveryAchievementAndLevel) {
  const auto expectIcon = [this](std::string_view id) {
    EXPECT_TRUE(ui.sheetAchievements.has("achievements/" + std::string(id))) << id;
  };
  for (const services::AchievementDef& achievement : services::achievementTable()) expectIcon(achievement.id);
  for (const core::ExperienceLevel& level : core::kLevels) expectIcon(level.id);
}

}  // namespace
}  // namespace app
