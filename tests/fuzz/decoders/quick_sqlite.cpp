#include "fuzz/decoders/quick_sqlite.h"

#include <cstdlib>
#include <vector>

#include <sqlite3.h>

#include "fuzz/target.h"

namespace fuzz {
namespace {

// SQLite is not what these targets check, and under the sanitizer taking and giving back its memory was most of an
// input's time. So it takes its memory from the C library itself, past the sanitizer's record of each block.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void __libc_free(void* block);

// Each block begins with its size.
constexpr std::size_t kHeader = 16;

void* sqliteMalloc(int size) {
  auto* block = static_cast<char*>(__libc_malloc(kHeader + static_cast<std::size_t>(size)));
  if (!block) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = static_cast<std::size_t>(size);
  return block + kHeader;
}

void sqliteFree(void* block) {
  if (block) __libc_free(static_cast<char*>(block) - kHeader);
}

void* sqliteRealloc(void* block, int size) {
  auto* whole = static_cast<char*>(__libc_realloc(static_cast<char*>(block) - kHeader, kHeader + size));
  if (!whole) return nullptr;
  *reinterpret_cast<std::size_t*>(whole) = static_cast<std::size_t>(size);
  return whole + kHeader;
}

int sqliteSize(void* block) {
  return static_cast<int>(*reinterpret_cast<std::size_t*>(static_cast<char*>(block) - kHeader));
}

int sqliteRoundUp(int size) {
  return (size + 7) & ~7;
}

int sqliteInit(void* /*data*/) {
  return SQLITE_OK;
}

void sqliteShutdown(void* /*data*/) {}

// The files themselves are the system's, but a process that alone uses them, through one connection at a time and in a
// folder in memory, needs neither their locks nor their flushes, and the index of a write-ahead log can stay in its own
// memory. Each of those is a call to the kernel, and without them an input takes about a tenth less time.
// The system's own file follows in the same block.
struct QuickFile {
  sqlite3_file base;
  sqlite3_file* real;
  std::vector<void*>* regions;
};

sqlite3_vfs* systemFiles() {
  static sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  return files;
}

sqlite3_file* realOf(sqlite3_file* file) {
  return reinterpret_cast<QuickFile*>(file)->real;
}

int shmUnmap(sqlite3_file* file, int /*isDeleted*/) {
  auto& quick = *reinterpret_cast<QuickFile*>(file);
  if (!quick.regions) return SQLITE_OK;
  for (void* region : *quick.regions) std::free(region);
  delete quick.regions;
  quick.regions = nullptr;
  return SQLITE_OK;
}

int shmMap(sqlite3_file* file, int index, int size, int isExtended, void volatile** region) {
  auto& quick = *reinterpret_cast<QuickFile*>(file);
  if (!quick.regions) quick.regions = new std::vector<void*>;
  std::vector<void*>& regions = *quick.regions;
  const auto wanted = static_cast<std::size_t>(index);
  if (wanted >= regions.size() && !isExtended) {
    *region = nullptr;
    return SQLITE_OK;
  }
  while (regions.size() <= wanted) {
    void* added = std::calloc(1, static_cast<std::size_t>(size));
    if (!added) return SQLITE_NOMEM;
    regions.push_back(added);
  }
  *region = regions[wanted];
  return SQLITE_OK;
}

int closeFile(sqlite3_file* file) {
  shmUnmap(file, 0);
  sqlite3_file* real = realOf(file);
  return real->pMethods->xClose(real);
}

const sqlite3_io_methods kQuickMethods{
    .iVersion = 2,
    .xClose = closeFile,
    .xRead = [](sqlite3_file* file, void* bytes, int size,
                sqlite3_int64 offset) { return realOf(file)->pMethods->xRead(realOf(file), bytes, size, offset); },
    .xWrite = [](sqlite3_file* file, const void* bytes, int size,
                 sqlite3_int64 offset) { return realOf(file)->pMethods->xWrite(realOf(file), bytes, size, offset); },
    .xTruncate = [](sqlite3_file* file,
                    sqlite3_int64 size) { return realOf(file)->pMethods->xTruncate(realOf(file), size); },
    .xSync = [](sqlite3_file* /*file*/, int /*flags*/) { return SQLITE_OK; },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); },
    .xLock = [](sqlite3_file* /*file*/, int /*level*/) { return SQLITE_OK; },
    .xUnlock = [](sqlite3_file* /*file*/, int /*level*/) { return SQLITE_OK; },
    .xCheckReservedLock =
        [](sqlite3_file* /*file*/, int* isReserved) {
          *isReserved = 0;
          return SQLITE_OK;
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return realOf(file)->pMethods->xFileControl(realOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); },
    .xShmMap = shmMap,
    .xShmLock = [](sqlite3_file* /*file*/, int /*offset*/, int /*count*/, int /*flags*/) { return SQLITE_OK; },
    .xShmBarrier = [](sqlite3_file* /*file*/) {},
    .xShmUnmap = shmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int openFile(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
  auto& quick = *reinterpret_cast<QuickFile*>(file);
  quick.real = reinterpret_cast<sqlite3_file*>(&quick + 1);
  quick.regions = nullptr;
  const int status = systemFiles()->xOpen(systemFiles(), name, quick.real, flags, openedFlags);
  quick.base.pMethods = quick.real->pMethods ? &kQuickMethods : nullptr;
  return status;
}

sqlite3_vfs* quickFiles() {
  static sqlite3_vfs files = [] {
    sqlite3_vfs made = *systemFiles();
    made.szOsFile = static_cast<int>(sizeof(QuickFile)) + systemFiles()->szOsFile;
    made.zName = "quick";
    made.xOpen = openFile;
    return made;
  }();
  return &files;
}

}  // namespace

void quickenSqlite() {
  static const sqlite3_mem_methods kMethods{sqliteMalloc,  sqliteFree, sqliteRealloc,  sqliteSize,
                                            sqliteRoundUp, sqliteInit, sqliteShutdown, nullptr};
  // One thread, which needs no locks, and no count of the memory in use, which needs one.
  require(sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) == SQLITE_OK &&
              sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK &&
              sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK,
          "SQLite is set up before its first use");
  require(sqlite3_vfs_register(quickFiles(), 1) == SQLITE_OK, "SQLite takes the quick files");
}

}  // namespace fuzz
