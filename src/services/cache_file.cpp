#include "services/cache_file.h"

#include <algorithm>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace services {
namespace {

using base::Json;
using Connection = std::unique_ptr<SQLite::Database>;
using Value = std::variant<std::int64_t, std::string>;

constexpr std::string_view kFileName = "data_1.sqlite";

std::optional<Value> valueFor(const Column& column, const Json& value) {
  switch (column.holds) {
    case Holds::Id: return base::asId(value);
    case Holds::Text: return base::asText(value);
    case Holds::Integer: return base::asInteger(value);
    case Holds::List: return value.is_array() ? std::optional<Value>(base::dumpJson(value)) : std::nullopt;
    case Holds::Object: return value.is_object() ? std::optional<Value>(base::dumpJson(value)) : std::nullopt;
    case Holds::Nothing: break;
  }
  return std::nullopt;
}

// The columns that a record has a fitting value for, `id` first.
struct Row {
  std::vector<std::string_view> names;
  std::vector<Value> values;
};

std::optional<Row> PrepareObject(Table table, const Json& record) {
  if (!base::idAt(record, "id")) return std::nullopt;
  Row row;
  for (const Column& column : schemaOf(table).columns) {
    auto value = valueFor(column, base::memberOf(record, column.name));
    if (!value) continue;
    row.names.push_back(column.name);
    row.values.push_back(std::move(*value));
  }
  return row;
}

void run(SQLite::Database& db, const std::string& sql, const std::vector<Value>& values) {
  SQLite::Statement statement(db, sql);
  int index = 0;
  for (const Value& value : values) std::visit([&](const auto& held) { statement.bind(++index, held); }, value);
  statement.exec();
}

Json PrepareValues(SQLite::Statement& statement) {
  Json row = Json::object();
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    const SQLite::Column column = statement.getColumn(i);
    Json& value = row[column.getName()];
    if (column.isInteger()) value = column.getInt64();
    if (column.isFloat()) value = column.getDouble();
    if (!column.isText()) continue;
    value =
        holdsJson(column.getName()) ? base::parseJson(column.getString()).value_or(Json()) : Json(column.getString());
  }
  return row;
}

// As many "?" as there are values to bind.
std::string marksFor(std::size_t count) {
  return fmt::format("{}", fmt::join(std::vector<char>(count, '?'), ", "));
}

// A view in place of one of our tables, or a trigger on one, would take our writes, or refuse them, in its own way.
void refuseForeignCode(SQLite::Database& db) {
  std::vector<std::string_view> tables;
  for (const TableSchema& table : cacheSchema()) tables.push_back(table.name);
  SQLite::Statement code(db, fmt::format("SELECT 1 FROM sqlite_schema WHERE type IN ('view', 'trigger') AND "
                                         "tbl_name COLLATE NOCASE IN ({})",
                                         marksFor(tables.size())));
  int index = 0;
  for (const std::string_view table : tables) code.bind(++index, std::string(table));
  if (code.executeStep()) throw SQLite::Exception("a view or a trigger takes our writes", SQLITE_ERROR);
}

void CreateTables(SQLite::Database& db) {
  refuseForeignCode(db);
  for (const TableSchema& table : cacheSchema()) {
    std::vector<std::string_view> names;
    std::vector<std::string> declarations;
    for (const Column& column : table.columns) {
      names.push_back(column.name);
      declarations.push_back(fmt::format("{} {}", column.name, column.declaration));
    }
    db.exec(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, fmt::join(declarations, ", ")));
    // Throws for a table of the same name that lacks one of our columns.
    db.exec(fmt::format("SELECT {} FROM {} LIMIT 0", fmt::join(names, ", "), table.name));
  }
}

int retryWhileBusy(void* /*context*/, int retries) {
  constexpr int kRetries = 10;
  if (retries >= kRetries) return 0;
  sqlite3_sleep(1);
  return 1;
}

Connection connect(const std::string& file) {
  auto db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sqlite3_busy_handler(db->getHandle(), retryWhileBusy, nullptr);
  // The whole check, as the quick one passes an index that has lost a row: a game would be listed that cannot be
  // opened. With a thousand matches it takes no longer.
  if (db->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
    throw SQLite::Exception("damaged", SQLITE_CORRUPT);
  }
  // A file that is not ours is set aside as it came, without the tables that were made before its fault was found.
  SQLite::Transaction transaction(*db);
  CreateTables(*db);
  transaction.commit();
  // With a write-ahead log a commit need not wait for the disk, which can take longer than a frame. A file that
  // will not take one just now, being locked or read-only, serves as it is.
  db->tryExec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return db;
}

bool isDamage(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Connection Open(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // It holds the users' keys.
    if (std::error_code error; !exists(file, error) && !error) base::writeFile(file, "", base::Readers::OwnerOnly);
    try {
      return connect(file.string());
    } catch (const SQLite::Exception& failure) {
      if (!isDamage(failure) || !base::setAside(file)) break;
    }
  }
  return connect(":memory:");
}

}  // namespace

CacheFile::CacheFile(const std::filesystem::path& documents) : file_(documents / kFileName), db_(Open(file_)) {}

// Between runs the cache is one plain file, which can be copied, or read where no log can be made.
CacheFile::~CacheFile() {
  db_->tryExec("PRAGMA journal_mode = DELETE");
}

void CacheFile::select(const std::string& sql, Values values, const std::function<void(const Json&)>& onRow) {
  attempt([&] {
    SQLite::Statement statement(*db_, sql);
    int index = 0;
    for (const std::string_view value : values) statement.bind(++index, std::string(value));
    while (statement.executeStep()) onRow(PrepareValues(statement));
  });
}

void CacheFile::execute(const std::string& sql, Values values) {
  select(sql, values, [](const Json&) {});
}

void CacheFile::InsertOrReplace(Table table, const Json& record) {
  const auto row = PrepareObject(table, record);
  if (!row) return;
  const auto sql = fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", schemaOf(table).name,
                               fmt::join(row->names, ", "), marksFor(row->names.size()));
  attempt([&] { run(*db_, sql, row->values); });
}

void CacheFile::UpdateValuesMod(Table table, const Json& record) {
  auto row = PrepareObject(table, record);
  if (!row || row->names.size() == 1) return;
  const auto sql = fmt::format("UPDATE {} SET {} = ? WHERE id = ?", schemaOf(table).name,
                               fmt::join(row->names.begin() + 1, row->names.end(), " = ?, "));
  std::rotate(row->values.begin(), row->values.begin() + 1, row->values.end());
  attempt([&] { run(*db_, sql, row->values); });
}

bool CacheFile::transaction(const std::function<void()>& batch) {
  if (inTransaction_) {
    batch();
    return true;
  }
  bool isCommitted = false;
  attempt([&] {
    SQLite::Transaction transaction(*db_);
    inTransaction_ = true;
    batch();
    transaction.commit();
    isCommitted = true;
  });
  inTransaction_ = false;
  return isCommitted;
}

void CacheFile::Restore() {
  transaction([this] {
    for (const TableSchema& table : cacheSchema()) db_->exec(fmt::format("DROP TABLE IF EXISTS {}", table.name));
    CreateTables(*db_);
  });
}

void CacheFile::renew() {
  db_.reset();
  base::setAside(file_);
  db_ = Open(file_);
}

std::int64_t CacheFile::foreignVersion() {
  std::int64_t version = 0;
  attempt([&] { version = db_->execAndGet("PRAGMA data_version").getInt64(); });
  return version;
}

// Within a transaction a failure must reach the transaction, to undo the whole of it.
void CacheFile::attempt(const std::function<void()>& work) {
  const bool isNested = inTransaction_;
  try {
    work();
  } catch (const SQLite::Exception&) {
    if (isNested) throw;
  }
}

}  // namespace services
