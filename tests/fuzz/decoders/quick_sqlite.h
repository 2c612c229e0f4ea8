#pragma once

namespace fuzz {

// Sets SQLite up for a target whose inputs are files that it alone opens: memory past the sanitizer, and files without
// locks or flushes. Called before SQLite is first used.
void quickenSqlite();

}  // namespace fuzz
