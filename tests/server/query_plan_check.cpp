#include "tests/server/query_plan_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace server::test {
namespace {

// Statements that walk a table in order and stop at a limit, and the sandbox's lists of everyone.
constexpr std::string_view kExcused[] = {
    "FROM replies ORDER BY id LIMIT 1",
    "ORDER BY sandbox_posts.id DESC LIMIT",
    "FROM sandbox_requests ORDER BY rowid DESC LIMIT",
    "FROM sandbox_people ORDER BY folded_name",
    "FROM sandbox_people WHERE id != ? ORDER BY folded_name",
};

// SQLite's hook for new connections carries no context.
std::set<std::string>& statements() {
  static std::set<std::string> texts;
  return texts;
}

int noteStatement(unsigned, void*, void* statement, void*) {
  statements().insert(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
  return 0;
}

int traceConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
  return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, noteStatement, nullptr);
}

const auto kHook = reinterpret_cast<void (*)()>(traceConnection);

bool needsCheck(std::string_view sql) {
  const auto begins = [sql](std::string_view verb) { return sql.starts_with(verb); };
  const auto holds = [sql](std::string_view part) { return sql.find(part) != std::string_view::npos; };
  constexpr std::string_view kVerbs[] = {"SELECT", "INSERT", "UPDATE", "DELETE"};
  return std::ranges::any_of(kVerbs, begins) && std::ranges::none_of(kExcused, holds);
}

// An automatic index is built by reading the whole table. What stands in brackets is a subquery's result.
bool readsWholeTable(std::string_view step) {
  if (step.find("AUTOMATIC") != std::string_view::npos) return true;
  return step.starts_with("SCAN ") && !step.starts_with("SCAN (") &&
         step.find("CONSTANT ROW") == std::string_view::npos;
}

}  // namespace

QueryPlanCheck::QueryPlanCheck(std::filesystem::path file) : file_(std::move(file)) {
  sqlite3_auto_extension(kHook);
}

QueryPlanCheck::~QueryPlanCheck() {
  sqlite3_cancel_auto_extension(kHook);
  SQLite::Database db(file_, SQLite::OPEN_READWRITE);
  db.exec("PRAGMA foreign_keys = ON");
  EXPECT_FALSE(statements().empty());
  for (const std::string& sql : std::exchange(statements(), {})) {
    if (!needsCheck(sql)) continue;
    for (SQLite::Statement plan(db, "EXPLAIN QUERY PLAN " + sql); plan.executeStep();) {
      const std::string step = plan.getColumn("detail");
      EXPECT_FALSE(readsWholeTable(step)) << step << " in: " << sql;
    }
  }
}

}  // namespace server::test
