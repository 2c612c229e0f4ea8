#include "fuzz/database_audit.h"

#include <optional>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "server/data/database.h"

namespace fuzz {
namespace {

constexpr char kUri[] = "file:/audited?vfs=memdb";

// Changes that the values joined into text would hide. Each must be seen, and undone before the next input, so that
// what one input leaves behind cannot carry into the next.
TEST(DatabaseAudit, SeesAndUndoesEveryChangeOfAValue) {
  const base::TemporaryFolder folder;
  std::optional<server::Database> server(std::in_place, folder.path(), false, kUri);
  server->run("INSERT INTO users (id, name, folded_name, email, redeems) VALUES ('u1', 'a|', 'b', NULL, '')");
  DatabaseAudit audit(kUri);
  server.reset();
  audit.keep();

  SQLite::Database db(kUri, SQLite::OPEN_READWRITE | SQLite::OPEN_URI);
  const struct {
    const char* what;
    const char* change;
  } cases[] = {
      {"'' over NULL", "UPDATE users SET email = ''"},
      {"NULL over ''", "UPDATE users SET redeems = NULL"},
      {"a '|' moved to the next value", "UPDATE users SET name = 'a', folded_name = '|b'"},
  };
  for (const auto& [what, change] : cases) {
    db.exec(change);
    EXPECT_TRUE(audit.findChange()) << what;
    audit.restore();
    const char* isKept = "SELECT name = 'a|' AND folded_name = 'b' AND email IS NULL AND redeems = '' FROM users";
    EXPECT_TRUE(db.execAndGet(isKept).getInt()) << what;
  }
}

}  // namespace
}  // namespace fuzz
