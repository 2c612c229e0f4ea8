#include "fuzz/database_audit.h"

#include <utility>

#include <SQLiteCpp/Backup.h>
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

// The schema is complete by now, so that the statements for every table can be made at once.
DatabaseAudit::DatabaseAudit(const std::string& uri)
    : db_(uri, SQLite::OPEN_READWRITE | SQLite::OPEN_URI), breaches_(db_, kBreaches) {
  for (SQLite::Statement table(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'"); table.executeStep();) {
    const std::string name = table.getColumn(0).getString();
    tables_.try_emplace(name, db_, "SELECT * FROM " + name);
  }
  findChange();
}

bool DatabaseAudit::findChange() {
  const int version = dataVersion();
  if (std::exchange(lastVersion_, version) == version) return false;
  const bool isBroken = breaches_.executeStep();
  const std::string breach = isBroken ? breaches_.getColumn(0).getString() : "";
  breaches_.reset();
  require(!isBroken, breach);
  const std::string before = std::exchange(content_, readEverything());
  return before != content_;
}

void DatabaseAudit::keep() {
  SQLite::Backup(kept_, db_).executeStep();
  keptContent_ = readEverything();
}

void DatabaseAudit::restore() {
  SQLite::Backup(db_, kept_).executeStep();
  content_ = keptContent_;
  lastVersion_ = dataVersion();
}

int DatabaseAudit::dataVersion() {
  version_.executeStep();
  const int version = version_.getColumn(0).getInt();
  version_.reset();
  return version;
}

std::string DatabaseAudit::readEverything() {
  std::string content;
  for (auto& [name, rows] : tables_) {
    while (rows.executeStep()) {
      for (int i = 0; i < rows.getColumnCount(); ++i) {
        const SQLite::Column column = rows.getColumn(i);
        const char* text = column.getText();
        content.append(text, column.getBytes()) += '|';
      }
    }
    rows.reset();
  }
  return content;
}

}  // namespace fuzz
