#pragma once

#include <map>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace fuzz {

// Looks at what a running server has committed, and puts the database back as it was when it was kept.
class DatabaseAudit {
 public:
  // `uri` names a database that the server has already brought up to date.
  explicit DatabaseAudit(const std::string& uri);

  // Whether any row differs from the last time. Throws when the rows break a rule of the game.
  bool findChange();

  // Takes a copy of every row, to go back to.
  void keep();

  // Puts the kept rows back, as none of them had changed since; the server must have closed the database.
  void restore();

 private:
  int dataVersion();
  std::string readEverything();

  SQLite::Database db_;
  SQLite::Statement version_{db_, "PRAGMA data_version"};
  SQLite::Statement breaches_;
  std::map<std::string, SQLite::Statement> tables_;
  int lastVersion_ = 0;
  std::string content_;
  SQLite::Database kept_;
  std::string keptContent_;
  // Empty each table, and fill it from the kept rows.
  std::vector<SQLite::Statement> copies_;
};

}  // namespace fuzz
