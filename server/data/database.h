#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/epoch.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

class Checkpointer;
class LogFile;

// Only a literal converts to this, so no statement can be put together from a request.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  std::string_view text;
};

struct Blob {
  std::string_view bytes;
};

// What is bound to one "?".
struct Value {
  Value(std::integral auto number) : held(static_cast<std::int64_t>(number)) {}
  Value(Time time) : held(epochSeconds(time)) {}
  Value(std::string_view text) : held(text) {}
  Value(const std::string& text) : held(std::string_view(text)) {}
  Value(Blob blob) : held(blob) {}

  std::variant<std::int64_t, std::string_view, Blob> held;
};

using Values = std::initializer_list<Value>;

// The answer to a query. The same statement must not be run again while this lives.
class Rows {
 public:
  explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
  ~Rows();
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  // Reads the columns of the next row into `fields`, in their order. False after the last.
  bool next(auto&... fields) {
    if (!step()) return false;
    [[maybe_unused]] int column = 0;
    (read(column++, fields), ...);
    return true;
  }

 private:
  bool step();
  void read(int column, std::int64_t& field) const;
  void read(int column, bool& field) const;
  void read(int column, Time& field) const;
  void read(int column, std::string& field) const;

  SQLite::Statement& statement_;
};

// When it is missing; for its owner only.
void makeDataDir(const std::filesystem::path& dataDir);

// The server's SQLite file, with the current schema. Statements are prepared once; a failure throws.
class Database {
 public:
  // A `uri` that is not empty names the database instead of the file in `dataDir`.
  Database(const std::filesystem::path& dataDir, bool syncToDisk, const std::string& uri = "");
  ~Database();

  Rows query(Sql sql, Values values = {});

  // Returns how many rows it changed.
  int run(Sql sql, Values values = {});

  // Returns the new row's id.
  std::int64_t insert(Sql sql, Values values);

  bool exists(Sql sql, Values values = {}) { return query(sql, values).next(); }

  template <class Field>
  std::optional<Field> first(Sql sql, Values values = {}) {
    Field field{};
    return query(sql, values).next(field) ? std::optional(std::move(field)) : std::nullopt;
  }

  template <class Field>
  std::vector<Field> all(Sql sql, Values values = {}) {
    std::vector<Field> fields;
    Rows rows = query(sql, values);
    for (Field field{}; rows.next(field);) fields.push_back(field);
    return fields;
  }

  // Differs from an earlier value when something has been written since.
  int changeCount() const;

  // Differs from an earlier value when what the watches of the schema look at may have changed since: by a write of
  // this connection, a rollback, or a commit of another.
  std::int64_t watchedChanges();

  // The secret of that name; `fresh` is stored when there is none yet.
  std::string secret(std::string_view name, const std::string& fresh);

  // Null when each commit is durable by itself. Otherwise a commit is durable only once a sync of this log that began
  // after it has succeeded, and whatever depends on it must wait for that.
  const std::shared_ptr<const LogFile>& log() const { return log_; }

 private:
  friend class Transaction;

  SQLite::Statement& prepare(Sql sql, Values values);
  void migrate();
  void leaveSyncsToTheLog();
  void watch();

  std::unique_ptr<SQLite::Database> connection_;
  std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> statements_;
  int openTransactions_ = 0;
  std::int64_t watchedChanges_ = 0;
  std::unique_ptr<Checkpointer> checkpointer_;
  std::shared_ptr<const LogFile> log_;
};

// Rolls back unless it was committed. One inside another is on the disk only once the outer is committed too.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& db_;
  bool isInner_;
  bool committed_ = false;
};

}  // namespace server
