#include "fuzz/database_audit.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

#include "fuzz/target.h"

namespace fuzz {
namespace {

// Gives the rules that are broken.
constexpr char kBreaches[] = R"sql(
WITH played AS (
  SELECT seats.*, status, (SELECT count(*) FROM rounds WHERE match_id = id AND side = seats.side) AS count,
         (SELECT total(result) FROM rounds WHERE match_id = id AND side = seats.side) AS points, winner
  FROM seats JOIN matches ON id = match_id)
SELECT 'no stock is below 0' FROM users
  WHERE min(lives, brambits, bombs, shuffles, swaps, rows, times, experience, week_experience) < 0
UNION ALL SELECT 'a match has two players' FROM matches
  WHERE (SELECT count(DISTINCT user_id) FROM seats WHERE match_id = id) != 2
UNION ALL SELECT 'the status counts the rounds that both have played' FROM played WHERE status != 4
  GROUP BY match_id HAVING status != iif(min(count) = 3, 5, min(count)) OR max(count) > min(count) + 1
UNION ALL SELECT 'only the next round of an open match is being played' FROM played
  WHERE playing != 0 AND (status > 2 OR playing != status + 1 OR playing != count + 1)
UNION ALL SELECT 'the higher total wins' FROM played mine JOIN played theirs USING (match_id)
  WHERE mine.status = 5 AND mine.points > theirs.points AND mine.winner != mine.side
UNION ALL SELECT 'only an ended match is hidden' FROM played WHERE hidden AND status < 4
UNION ALL SELECT 'nobody invites themselves' FROM invitations WHERE sender = recipient
UNION ALL SELECT 'nobody is invited twice' FROM invitations WHERE recipient NOT NULL
  GROUP BY sender, recipient HAVING count(*) > 1
)sql";

}  // namespace

DatabaseAudit::DatabaseAudit(const std::filesystem::path& file) : db_(file.string()) {
  findChange();
}

bool DatabaseAudit::findChange() {
  const int version = db_.execAndGet("PRAGMA data_version").getInt();
  if (std::exchange(version_, version) == version) return false;
  for (SQLite::Statement breach(db_, kBreaches); breach.executeStep();) require(false, breach.getColumn(0).getText());
  const std::string before = std::exchange(content_, readEverything());
  return before != content_;
}

std::string DatabaseAudit::readEverything() {
  std::string content;
  for (SQLite::Statement table(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'"); table.executeStep();) {
    for (SQLite::Statement row(db_, "SELECT * FROM " + table.getColumn(0).getString()); row.executeStep();) {
      for (int i = 0; i < row.getColumnCount(); ++i) content += row.getColumn(i).getString() + '|';
    }
  }
  return content;
}

}  // namespace fuzz
