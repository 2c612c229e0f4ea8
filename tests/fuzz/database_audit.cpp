#include "fuzz/database_audit.h"

#include <utility>
#include <vector>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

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

// Where the kept rows lie; the audit's connection reaches them by this name too.
constexpr char kKeptUri[] = "file:/kept-rows?vfs=memdb";

// The columns to copy a table's rows by, with the rowid where no key of the table's own stands for it.
std::string columnsOf(SQLite::Database& db, const std::string& table) {
  SQLite::Statement kind(db, R"sql(
    SELECT wr = 0 AND (SELECT count(*) != 1 OR max(upper(type) != 'INTEGER') FROM pragma_table_info(?1) WHERE pk > 0)
    FROM pragma_table_list WHERE schema = 'main' AND name = ?1)sql");
  kind.bind(1, table);
  kind.executeStep();
  std::string columns = kind.getColumn(0).getInt() ? "rowid" : "";
  SQLite::Statement names(db, "SELECT name FROM pragma_table_info(?)");
  names.bind(1, table);
  while (names.executeStep()) columns += (columns.empty() ? "\"" : ", \"") + names.getColumn(0).getString() + '"';
  return columns;
}

}  // namespace

// The schema is complete by now, so that the statements for every table can be made at once.
DatabaseAudit::DatabaseAudit(const std::string& uri)
    : db_(uri, SQLite::OPEN_READWRITE | SQLite::OPEN_URI),
      breaches_(db_, kBreaches),
      kept_(kKeptUri, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI) {
  // A table is emptied before the tables that it refers to are filled again.
  db_.exec("PRAGMA foreign_keys = OFF");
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

// The rows go back by SQL rather than by a backup, which would count as a new schema and so have every statement of
// the audit made again.
void DatabaseAudit::keep() {
  SQLite::Backup(kept_, db_).executeStep();
  keptContent_ = readEverything();
  if (!copies_.empty()) return;
  db_.exec(fmt::format("ATTACH '{}' AS kept", kKeptUri));
  for (SQLite::Statement table(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'"); table.executeStep();) {
    const std::string name = table.getColumn(0).getString();
    const std::string columns = columnsOf(db_, name);
    copies_.emplace_back(db_, fmt::format("DELETE FROM main.\"{}\"", name));
    copies_.emplace_back(db_,
                         fmt::format("INSERT INTO main.\"{0}\" ({1}) SELECT {1} FROM kept.\"{0}\"", name, columns));
  }
}

void DatabaseAudit::restore() {
  SQLite::Transaction transaction(db_);
  for (SQLite::Statement& copy : copies_) {
    copy.exec();
    copy.reset();
  }
  transaction.commit();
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
