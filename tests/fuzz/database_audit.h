#pragma once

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
  // Its rows by the columns that a copy needs, the rowid among them where no key of the table's own stands for it, so
  // that the same values mean the same rows.
  struct Table {
    std::string name;
    std::string columns;
    SQLite::Statement rows;
    // Every value of its rows, each with its type, so that any change of one shows.
    std::string content;
    std::string kept;
    // Empty it, and fill it from the kept rows.
    std::vector<SQLite::Statement> copies;
  };

  int dataVersion();
  // Whether any table's rows differ from when they were last read.
  bool readTables();
  bool read(Table& table);

  SQLite::Database db_;
  SQLite::Statement version_{db_, "PRAGMA data_version"};
  SQLite::Statement breaches_;
  std::vector<Table> tables_;
  int lastVersion_ = 0;
  // Where a table's rows are read to, before they are compared with the last time.
  std::string scratch_;
  SQLite::Database kept_;
};

}  // namespace fuzz
