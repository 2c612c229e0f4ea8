#include "server/data/database.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "base/files.h"
#include "server/data/checkpointer.h"
#include "server/data/log_file.h"
#include "server/data/schema.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

// SQLite gives its side files the permissions of the main one, so that is made first.
fs::path privateFileIn(const fs::path& dataDir) {
  makeDataDir(dataDir);
  fs::path file = dataDir / "bramblix.sqlite";
  if (!fs::exists(file)) base::writeFile(file, "", base::Readers::OwnerOnly);
  // A restored backup may have come with any.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  return file;
}

struct Binder {
  void operator()(std::int64_t number) const { statement.bind(index, number); }
  void operator()(std::string_view text) const { statement.bind(index, std::string(text)); }
  void operator()(Blob blob) const { statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size())); }

  SQLite::Statement& statement;
  int index;
};

}  // namespace

void makeDataDir(const fs::path& dataDir) {
  if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
}

Rows::~Rows() {
  statement_.tryReset();
}

bool Rows::step() {
  return statement_.executeStep();
}

void Rows::read(int column, std::int64_t& field) const {
  field = statement_.getColumn(column).getInt64();
}

void Rows::read(int column, bool& field) const {
  field = statement_.getColumn(column).getInt() != 0;
}

void Rows::read(int column, Time& field) const {
  field = Time(std::chrono::seconds(statement_.getColumn(column).getInt64()));
}

void Rows::read(int column, std::string& field) const {
  field = statement_.getColumn(column).getString();
}

Database::Database(const fs::path& dataDir, bool syncToDisk, const std::string& uri)
    : connection_(std::make_unique<SQLite::Database>(
          uri.empty() ? privateFileIn(dataDir).string() : uri,
          SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | (uri.empty() ? 0 : SQLite::OPEN_URI), kBusyTimeoutMs)) {
  connection_->exec(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  const bool hasLog = connection_->execAndGet("PRAGMA journal_mode = WAL").getString() == "wal";
  connection_->exec("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY;");
  // In KiB. Many commits walk the whole cache, so a larger one makes them slower.
  connection_->exec("PRAGMA cache_size = -16384");
  migrate();
  watch();
  if (!hasLog) return;
  checkpointer_ = std::make_unique<Checkpointer>(*connection_, connection_->getFilename(), syncToDisk);
  if (syncToDisk) leaveSyncsToTheLog();
}

// A commit then only writes the log, which is as safe from a crash of the process, and whoever lets out what depends
// on it syncs the log first. A checkpoint and the log's restart still sync by themselves, so a power cut leaves the
// file whole, at some earlier commit.
void Database::leaveSyncsToTheLog() {
  log_ = std::make_shared<LogFile>(sqlite3_filename_wal(sqlite3_db_filename(connection_->getHandle(), "main")));
  connection_->exec("PRAGMA synchronous = NORMAL");
}

// The checkpointer's connection goes first, so that the last to close, which empties the log, is the writer's.
Database::~Database() {
  checkpointer_.reset();
}

Rows Database::query(Sql sql, Values values) {
  return Rows(prepare(sql, values));
}

int Database::run(Sql sql, Values values) {
  query(sql, values).next();
  return connection_->getChanges();
}

std::int64_t Database::insert(Sql sql, Values values) {
  run(sql, values);
  return connection_->getLastInsertRowid();
}

int Database::changeCount() const {
  return connection_->getTotalChanges();
}

std::int64_t Database::watchedChanges() {
  return watchedChanges_ + first<std::int64_t>("PRAGMA data_version").value();
}

void Database::watch() {
  const auto count = [](sqlite3_context* context, int, sqlite3_value**) {
    ++*static_cast<std::int64_t*>(sqlite3_user_data(context));
  };
  if (sqlite3_create_function(connection_->getHandle(), "watched", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, &watchedChanges_,
                              count, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error("cannot watch the database");
  }
  connection_->exec(watches());
}

std::string Database::secret(std::string_view name, const std::string& fresh) {
  run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, fresh});
  return first<std::string>("SELECT value FROM secrets WHERE name = ?", {name}).value();
}

SQLite::Statement& Database::prepare(Sql sql, Values values) {
  auto& statement = statements_[sql.text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql.text.data());
  int index = 0;
  for (const Value& value : values) std::visit(Binder{*statement, ++index}, value.held);
  return *statement;
}

void Database::migrate() {
  std::size_t version = first<std::int64_t>("PRAGMA user_version").value();
  if (version > migrations().size()) throw std::runtime_error("the database is from a newer version of the server");
  while (version < migrations().size()) {
    Transaction transaction(*this);
    connection_->exec(migrations()[version]);
    connection_->exec(fmt::format("PRAGMA user_version = {}", ++version));
    transaction.commit();
  }
}

Transaction::Transaction(Database& db) : db_(db), isInner_(db.openTransactions_ > 0) {
  db_.run(isInner_ ? Sql("SAVEPOINT step") : Sql("BEGIN"));
  ++db_.openTransactions_;
}

Transaction::~Transaction() {
  if (committed_) return;
  db_.connection_->tryExec(isInner_ ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK");
  ++db_.watchedChanges_;
  --db_.openTransactions_;
}

void Transaction::commit() {
  db_.run(isInner_ ? Sql("RELEASE step") : Sql("COMMIT"));
  committed_ = true;
  --db_.openTransactions_;
}

}  // namespace server
