#pragma once

#include <filesystem>
#include <string>

#include <SQLiteCpp/Database.h>

namespace fuzz {

// Looks at what a running server has committed.
class DatabaseAudit {
 public:
  explicit DatabaseAudit(const std::filesystem::path& file);

  // Whether any row differs from the last time. Throws when the rows break a rule of the game.
  bool findChange();

 private:
  std::string readEverything();

  SQLite::Database db_;
  int version_ = 0;
  std::string content_;
};

}  // namespace fuzz
