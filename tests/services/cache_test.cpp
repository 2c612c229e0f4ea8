/*
 * Tests the client's cache of users, games and invitations, which DbManager keeps in an SQLite
 * file. Tests write through the manager and read the file over a second connection, or change the
 * file behind its back and see what the manager makes of it. They cover value conversion, grouping
 * into tabs, batches that fail, and files that are locked or damaged.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include "services/fixture.h"

namespace services {
namespace {

using base::Json;

struct CacheTest : testing::Test {
  base::TemporaryFolder folder;
  // The manager is given just the folder, so this must be the name it chooses itself.
  std::filesystem::path file = folder.path() / "data_1.sqlite";
  support::FakeClock clock;
  // Optional so that a test can close the file with reset() and open it again with emplace().
  std::optional<DbManager> db{std::in_place, folder.path(), clock};

  // A new connection at each call, which therefore sees only what has been committed. It does not
  // create the file if that is missing.
  SQLite::Database otherProgram() const { return {file, SQLite::OPEN_READWRITE}; }
  std::string ask(const std::string& sql) const { return otherProgram().execAndGet(sql).getString(); }
  void refresh(std::string_view games, const std::string& user = "u1") {
    db->RefreshGames(base::elementsOf(Json::parse(games)), user);
  }

  // The ids of the three tabs.
  std::string tabs() {
    // Joins the ids within a tab and ends each tab with a bar: "95|2|3|" is games 9 and 5, then 2,
    // then 3. It is readable only while the ids are single characters.
    std::string text;
    for (const auto& tab : db->GetTabledGames("u1")) {
      for (const auto& game : tab) text += game.id;
      text += '|';
    }
    return text;
  }
};

TEST_F(CacheTest, TheFileHasItsTablesAndValueRules) {
  // Mixes types on purpose: ids given as numbers are kept as text, a count given as text becomes a
  // number, and the unknown field "extra" is dropped. The name has both kinds of quotes, which
  // must survive the way through SQL.
  refresh(R"([{"id":17,"winner":4,"finished":true,"moves":"3","owner":1,"extra":1,"opponent_name":"O'\"12",
               "my_rounds":["{\"result\":250}"],"tiles":[{"round":1,"position":9,"symbol":"2","color":"4"}]}])");

  EXPECT_EQ(ask("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), "Users,Invitations,Images,Games");
  EXPECT_EQ(ask("SELECT group_concat(name) FROM pragma_table_info('Games')"),
            "id,user_id,updated,status,moves,winner,finished,my_rounds,opponent_rounds,created,owner,opponent_name,"
            "opponent_id,opponent_playing,me_playing,unread_messages,chat_enabled,tiles");
  // quote() shows the stored type: '17' and '4' are texts. The digits 130 are finished 1, moves 3
  // and owner 0.
  EXPECT_EQ(ask("SELECT quote(id) || quote(winner) || finished || quote(moves) || owner || my_rounds FROM Games"),
            R"('17''4'130["{\"result\":250}"])");
  const auto game = db->GetGame("u1", "17").value();
  EXPECT_EQ(game.opponent_name, "O'\"12");
  EXPECT_EQ(game.my_rounds.at(0).result, 250);
  EXPECT_EQ(game.tiles.at(0).color, 4);
  EXPECT_FALSE(db->GetGame("u2", "17"));
}

TEST_F(CacheTest, TakesUpAPlainFileWhileAnotherProgramReadsItAndLeavesItPlain) {
  db.reset();
  EXPECT_EQ(ask("PRAGMA journal_mode"), "delete");
  SQLite::Database other = otherProgram();
  other.exec(R"(INSERT INTO Users (id, key, active, inventory, redeems) VALUES (4, 'k', 1, '{"lives":2}', ''))");

  // The SELECT takes a read lock, and the open transaction holds it until END. Opening the cache
  // and reading the user must work in spite of it; the write waits until after END.
  other.exec("BEGIN; SELECT * FROM Users");
  db.emplace(folder.path(), clock);
  EXPECT_EQ(db->GetCurrentUser().value().inventory.lives, 2);
  other.exec("END");
  refresh(R"([{"id":1}])");
  EXPECT_EQ(ask("SELECT count(*) FROM Games"), "1");
}

TEST_F(CacheTest, TheCurrentUserIsTheActiveOneOrTheLastWhoNeverSignedOut) {
  // This name has 18 characters and is kept whole. Bob's has 19, so it becomes its first 15 and
  // three dots, again 18. Characters count, not bytes, as é takes two bytes.
  const core::UserRecord ann{.id = "a", .user_name = "Anné Eighteen Long", .active = true, .last_login = clock.now()};
  const core::UserRecord bob{.id = "b", .user_name = "Bób Is Nineteen Now", .active = true, .last_login = clock.now()};
  EXPECT_EQ(db->SaveUser(ann).short_name, ann.user_name);
  db->SaveUser(bob);
  // Both users are marked active with the same login time; the one saved last is current, also
  // after reopening.
  db.emplace(folder.path(), clock);
  EXPECT_EQ(db->GetCurrentUser()->short_name, "Bób Is Nineteen...");

  db->Logout(bob);
  // Ann never signed out, so she is current again once bob has.
  EXPECT_EQ(db->GetCurrentUser()->id, "a");
  db->Logout(ann);
  EXPECT_FALSE(db->GetCurrentUser());
  // Finds her after she signed out, and regardless of the case of the ASCII letters.
  EXPECT_EQ(db->GetUserByName("ANNé eighteen long")->id, "a");
}

TEST_F(CacheTest, TheTabsFollowEveryKindOfWrite) {
  refresh(R"([{"id":5,"moves":3,"updated":1},{"id":9,"updated":2},{"id":2,"my_rounds":["{}"]},{"id":3,"finished":1}])");
  // Within a tab the latest update comes first, so 9 precedes 5. Game 2 has a round of the user's
  // own and game 3 is finished, which puts them in the other tabs.
  EXPECT_EQ(tabs(), "95|2|3|");
  EXPECT_EQ(db->GetGamesPostbackList("u1"), "5*3,9*0,2*0,3*0");

  db->SetUnreadMessages("5", 1);
  // The last id is no plain id but a path, and its game is not taken in.
  refresh(R"([{"id":5,"updated":7},{"id":4,"finished":1,"updated":1},{"id":"../6"}])");
  db->UpdateGame(Json::parse(R"({"id":9,"my_rounds":["{}"]})"), "u1");
  EXPECT_FALSE(db->UpdateGame({{"id", 8}}, "u1"));
  db->DeleteGames(Texts{"3"}, "u1");
  // Names another user, so game 4 stays with u1.
  db->DeleteGames(Texts{"4"}, "u2");
  EXPECT_EQ(tabs(), "5|92|4|");
  // Refreshing game 5 did not reset its unread messages.
  EXPECT_EQ(db->GetTabledGames("u1")[0][0].unread_messages, 1);

  refresh(R"([{"id":2}])", "u2");
  // A game has one row whoever holds it, so game 2 went over to u2.
  EXPECT_EQ(tabs(), "5|9|4|");
  otherProgram().exec("DELETE FROM Games WHERE id = '4'");
  // Another program's change shows at once, so the tabs must not be answered from an outdated
  // copy.
  EXPECT_EQ(tabs(), "5|9||");
  db->Restore({.id = "u1", .key = "key", .active = true});
  EXPECT_EQ(tabs(), "|||");
  EXPECT_EQ(db->GetCurrentUser().value().key, "key");
}

TEST_F(CacheTest, TheChecksumTakesTheNewestInvitationFirst) {
  const Json list = Json::parse(R"([{"id":12,"time":5,"image":44},{"id":7,"time":9},{"id":11,"time":5}])");
  db->RefreshInvitations(base::elementsOf(list), "u1");
  // 7 is the newest. 12 and 11 have the same time, and 11 goes first although the list has it
  // later: "7", "11", "12".
  EXPECT_EQ(db->GetInvitationsChecksum("u1"), base::hex(base::md5("71112")));
  EXPECT_TRUE(db->HasInvited("u1", "44"));
  db->DeleteInvitation("12");
  EXPECT_FALSE(db->HasInvited("u1", "44"));
}

TEST_F(CacheTest, AFailingBatchLeavesEverythingAsItWas) {
  refresh(R"([{"id":1}])");
  // FAIL leaves the rows before it in place, so the cache must undo games 1 and 2 itself. The
  // trigger stays, but the last batch has no game 3 and goes through.
  otherProgram().exec("CREATE TRIGGER t BEFORE INSERT ON Games WHEN new.id = '3' BEGIN SELECT RAISE(FAIL, 'no'); END");
  refresh(R"([{"id":1,"moves":4},{"id":2},{"id":3},{"id":4}])");
  EXPECT_EQ(db->GetGamesPostbackList("u1"), "1*0");
  refresh(R"([{"id":2}])");
  EXPECT_EQ(db->GetGamesPostbackList("u1"), "1*0,2*0");
}

TEST_F(CacheTest, ARowWithWrongValuesReadsAsItsDefaults) {
  otherProgram().exec(
      "INSERT INTO Games (id, user_id, status, my_rounds, opponent_rounds, tiles, opponent_id) "
      "VALUES ('1', 'u1', 'x', '[7, \"{\"]', '{', x'00', '../..'), (NULL, 'u1', 0, 0, 0, 0, 0)");
  const auto game = db->GetGame("u1", "1").value();
  EXPECT_EQ(game.status, 0);
  // Neither the 7 nor the broken text is a round, but each still takes its place, so the number of
  // rounds is kept.
  EXPECT_THAT(game.my_rounds, ElementsAre(core::RoundResult(), core::RoundResult()));
  EXPECT_EQ(game.opponent_id, "");
  // The row without an id is left out and does not spoil the others.
  EXPECT_EQ(tabs(), "|1||");
}

TEST_F(CacheTest, ADamagedFileIsSetAsideAndMadeAnew) {
  // In turn: no database at all, a good start with 8192 bytes overwritten behind it, a table with
  // the wrong columns, and a trigger that adds rows of its own.
  const std::vector<std::function<void()>> damages{
      [&] { base::writeFile(file, std::string(5000, 'x')); },
      [&] { base::writeFile(file, base::readFile(file)->replace(4096, 8192, 8192, 'x')); },
      [&] { otherProgram().exec("DROP TABLE Games; CREATE TABLE Games (id)"); },
      [&] {
        otherProgram().exec(
            "CREATE TRIGGER copy AFTER INSERT ON games BEGIN INSERT INTO Games (id) VALUES (NEW.id || 'x'); END");
      },
  };
  for (const auto& damage : damages) {
    // The file is closed first, so the damage does not meet an open connection.
    db.reset();
    damage();
    db.emplace(folder.path(), clock);
    EXPECT_EQ(tabs(), "|||");
    refresh(R"([{"id":1}])");
    // With the copying trigger still there this would count 2.
    EXPECT_EQ(ask("SELECT count(*) FROM Games"), "1");
  }
  const auto isSetAside = [](const auto& entry) { return entry.path().extension() == ".damaged"; };
  // One file for each damage, so a later one does not overwrite an earlier one.
  EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder.path()), isSetAside), 4);
}

}  // namespace
}  // namespace services
