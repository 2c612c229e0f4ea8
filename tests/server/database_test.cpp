#include "server/data/database.h"

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/files.h"

namespace server::test {
namespace {

// The log file never shrinks, so its size is the most that it has held at once. A row of this length fills a page: a
// log as large as all the rows was not copied back while they were written.
TEST(Database, KeepsItsLogShortWhileCommitsGoOn) {
  const base::TemporaryFolder folder;
  Database db(folder.path(), false);
  db.run("CREATE TABLE filler (id INTEGER PRIMARY KEY, text TEXT) STRICT");
  const std::string row(3900, 'x');
  constexpr int kCommits = 12'000;
  for (int commit = 0; commit < kCommits; ++commit) db.run("INSERT INTO filler (text) VALUES (?)", {row});

  EXPECT_LT(std::filesystem::file_size(folder.path() / "bramblix.sqlite-wal"), kCommits * row.size());
  EXPECT_EQ(db.first<std::int64_t>("SELECT count(*) FROM filler"), kCommits);
}

TEST(Database, SeesEveryChangeThatItsWatchesLookAt) {
  const base::TemporaryFolder folder;
  Database db(folder.path(), false);
  db.run("INSERT INTO users (id, name, brambits) VALUES ('u1', 'Ada', 0)");
  const struct {
    const char* what;
    std::function<void()> change;
    bool isSeen;
  } cases[] = {
      {"a new leader", [&] { db.run("INSERT INTO leaders (week, board, user_id, score) VALUES (1, 0, 'u1', 5)"); },
       true},
      {"a better score", [&] { db.run("UPDATE leaders SET score = 6"); }, true},
      {"a new name", [&] { db.run("UPDATE users SET name = 'Bea'"); }, true},
      {"another count", [&] { db.run("UPDATE users SET brambits = 1"); }, false},
      {"a change undone",
       [&] {
         Transaction transaction(db);
         db.run("UPDATE users SET brambits = 2");
       },
       true},
      {"a week cleared", [&] { db.run("DELETE FROM leaders"); }, true},
  };
  for (const auto& [what, change, isSeen] : cases) {
    const std::int64_t before = db.watchedChanges();
    change();
    EXPECT_EQ(db.watchedChanges() != before, isSeen) << what;
  }
}

}  // namespace
}  // namespace server::test
