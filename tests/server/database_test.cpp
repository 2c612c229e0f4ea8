#include "server/data/database.h"

#include <filesystem>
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

}  // namespace
}  // namespace server::test
