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

template <class Number>
void appendBytes(std::string& to, Number number) {
  to.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// A value as SQLite holds it: its type, and then its number, or its length and bytes. So NULL differs from '' and 1
// from '1', and no byte can move from one value to the next unseen, as it could in text that joined them.
void appendValue(std::string& to, const SQLite::Column& value) {
  const int type = value.getType();
  to += static_cast<char>(type);
  if (type == SQLite::INTEGER) appendBytes(to, value.getInt64());
  if (type == SQLite::FLOAT) appendBytes(to, value.getDouble());
  if (type != SQLite::TEXT && type != SQLite::BLOB) return;
  // A text's bytes read as a blob's are not converted.
  const char* bytes = static_cast<const char*>(value.getBlob());
  const int size = value.getBytes();
  appendBytes(to, size);
  if (size > 0) to.append(bytes, size);
}

}  // namespace

// The schema is complete by now, so that the statements for every table can be made at once.
DatabaseAudit::DatabaseAudit(const std::string& uri)
    : db_(uri, SQLite::OPEN_READWRITE | SQLite::OPEN_URI),
      breaches_(db_, kBreaches),
      kept_(kKeptUri, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_URI) {
  // A table is emptied and filled again while the tables that refer to it stand.
  db_.exec("PRAGMA foreign_keys = OFF");
  std::vector<std::string> names;
  for (SQLite::Statement table(db_, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
       table.executeStep();) {
    names.push_back(table.getColumn(0).getString());
  }
  tables_.reserve(names.size());
  for (const std::string& name : names) {
    std::string columns = columnsOf(db_, name);
    SQLite::Statement rows(db_, fmt::format("SELECT {} FROM \"{}\"", columns, name));
    tables_.push_back({.name = name, .columns = std::move(columns), .rows = std::move(rows)});
  }
  findChange();
}

// Rules are looked for only when some row has changed, since they hold of the rows alone.
bool DatabaseAudit::findChange() {
  const int version = dataVersion();
  if (std::exchange(lastVersion_, version) == version || !readTables()) return false;
  const bool isBroken = breaches_.executeStep();
  const std::string breach = isBroken ? breaches_.getColumn(0).getString() : "";
  breaches_.reset();
  require(!isBroken, breach);
  return true;
}

// The rows go back by SQL rather than by a backup, which would count as a new schema and so have every statement of
// the audit made again.
void DatabaseAudit::keep() {
  SQLite::Backup(kept_, db_).executeStep();
  findChange();
  for (Table& table : tables_) table.kept = table.content;
  if (!tables_.front().copies.empty()) return;
  db_.exec(fmt::format("ATTACH '{}' AS kept", kKeptUri));
  for (Table& table : tables_) {
    table.copies.emplace_back(db_, fmt::format("DELETE FROM main.\"{}\"", table.name));
    table.copies.emplace_back(
        db_, fmt::format("INSERT INTO main.\"{0}\" ({1}) SELECT {1} FROM kept.\"{0}\"", table.name, table.columns));
  }
}

// Only the tables whose rows differ from the kept ones are copied back. What the server wrote after the audit last
// looked is read first, with no rule looked for, since it belongs to no request.
void DatabaseAudit::restore() {
  if (dataVersion() != lastVersion_) readTables();
  SQLite::Transaction transaction(db_);
  for (Table& table : tables_) {
    if (table.content == table.kept) continue;
    for (SQLite::Statement& copy : table.copies) {
      copy.exec();
      copy.reset();
    }
    table.content = table.kept;
  }
  transaction.commit();
  lastVersion_ = dataVersion();
}

int DatabaseAudit::dataVersion() {
  version_.executeStep();
  const int version = version_.getColumn(0).getInt();
  version_.reset();
  return version;
}

bool DatabaseAudit::readTables() {
  bool isChanged = false;
  for (Table& table : tables_) isChanged |= read(table);
  return isChanged;
}

bool DatabaseAudit::read(Table& table) {
  scratch_.clear();
  SQLite::Statement& rows = table.rows;
  while (rows.executeStep()) {
    for (int i = 0; i < rows.getColumnCount(); ++i) appendValue(scratch_, rows.getColumn(i));
  }
  rows.reset();
  if (scratch_ == table.content) return false;
  table.content.swap(scratch_);
  return true;
}

}  // namespace fuzz
