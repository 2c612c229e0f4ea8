#include <gmock/gmock.h>

#include "support/board_sandbox.h"

namespace game {
namespace {

using testing::EndsWith, testing::IsEmpty;

struct Developer : support::BoardSandbox {
  explicit Developer(core::DeveloperFlags flags)
      : BoardSandbox({.configure = [flags](core::Config& config) { config.developer = flags; }}) {
    ui().state.user = core::UserRecord{.id = "u1"};
  }

  std::filesystem::path folder() const { return device.system.directories().documents / "u1"; }
  const core::GameRecord& game() const { return ui().state.current_game.value(); }

  void takeFilesOf(const Developer& other) const { std::filesystem::copy(other.folder(), folder()); }
};

const support::BoardText kBoard{"R# B^ B^", "Po G* G# G^ R* Go P# P#"};

TEST(OfflineGame, DealsAFullFirstRoundAndKeepsNothing) {
  Developer player({});
  ASSERT_TRUE(player.offlineGame.Create());
  EXPECT_TRUE(player.game().practice_mode);
  EXPECT_EQ(player.game().id, "_1741184520");
  EXPECT_EQ(placementsOf(player.game().tiles, player.game().roundToPlay()).size(), 64U);

  player.start(kBoard);
  player.touch({8, 1});
  EXPECT_THAT(player.offlineGame.history.Get(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(player.folder()));
}

TEST(OfflineGame, ASavedGameAndItsMovesPlayAgain) {
  Developer first({.savehistory = true});
  first.offlineGame.Create();
  first.start(kBoard);
  first.swap({8, 1}, {8, 6});
  first.settle();
  first.board().activateFreeMove();
  first.swap({8, 1}, {7, 8});
  first.settle();
  first.board().activateBomb();
  first.touch({8, 2});
  first.settle();
  ASSERT_TRUE(first.offlineGame.WriteHistory());

  Developer second({.samegame = true, .playhistory = true});
  second.takeFilesOf(first);
  second.device.random.seed(99);
  ASSERT_TRUE(second.offlineGame.Create());
  EXPECT_TRUE(second.game().practice_mode);
  EXPECT_TRUE(std::ranges::equal(placementsOf(second.game().tiles, 1), placementsOf(first.game().tiles, 1), {},
                                 &Placement::kind, &Placement::kind));
  second.start(kBoard);
  second.advance(10s);
  EXPECT_EQ(second.text(), first.text());
  EXPECT_EQ(second.usage(), (core::RoundToolUsage{.bombs = 1, .swaps = 1}));
}

TEST(OfflineGame, AMissingOrDamagedFileGetsItsAlert) {
  for (const std::string content : {"", "{]", "7", R"([{"t":"M","r":9,"c":1}])"}) {
    Developer player({.samegame = true, .playhistory = true});
    if (!content.empty()) {
      std::filesystem::create_directories(player.folder());
      for (const char* name : {"thegame.game", "thegame.history"}) base::writeFile(player.folder() / name, content);
    }
    EXPECT_FALSE(player.offlineGame.Create());
    EXPECT_THAT(player.alertMessage(), EndsWith("thegame.game"));
    player.device.native.dismissAlert();

    player.start(kBoard);
    EXPECT_THAT(player.alertMessage(), EndsWith("thegame.history"));
  }
}

}  // namespace
}  // namespace game
