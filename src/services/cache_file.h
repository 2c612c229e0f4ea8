#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "services/cache_schema.h"

namespace SQLite {
class Database;
}

namespace services {

// The SQLite file under DbManager: its schema, and the rules by which JSON values become columns and back. Nothing here
// throws: a failed write leaves the data as it was and a failed read gives no rows.
class CacheFile {
 public:
  // Bound to the statement's "?" in order.
  using Values = std::initializer_list<std::string_view>;

  // A damaged file is set aside and made anew. Where no file can be had, the cache lasts for this run.
  explicit CacheFile(const std::filesystem::path& documents);
  ~CacheFile();

  // One object a row, with stored JSON texts decoded.
  void select(const std::string& sql, Values values, const std::function<void(const base::Json& row)>& onRow);
  void execute(const std::string& sql, Values values = {});

  // Both take from `record` only what is a column of the table and has that column's type. A record without a safe id
  // is passed over.
  void InsertOrReplace(Table table, const base::Json& record);
  void UpdateValuesMod(Table table, const base::Json& record);

  // All the writes of `batch`, or none of them. One inside another is part of the outer. False when none were made.
  bool transaction(const std::function<void()>& batch);

  void Restore();
  // Sets the file aside and starts a new one, for a file that cannot even be reset.
  void renew();

  // Changes whenever another program has written to the file.
  std::int64_t foreignVersion();

 private:
  void attempt(const std::function<void()>& work);

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> db_;
  bool inTransaction_ = false;
};

}  // namespace services
