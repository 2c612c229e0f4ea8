/*
 * Reads and replaces whole files through a small owner of a POSIX descriptor. A failed open is not
 * reported on its own: the descriptor stays negative, and the read, write or flush that follows
 * fails in its place. writeFile never touches the target until a complete, flushed temporary file
 * can be renamed over it.
 */
#include "base/files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace base {
namespace {

namespace fs = std::filesystem;

// Not copyable, because two owners would close the same descriptor. O_CLOEXEC keeps it from
// passing to programs that this one starts.
class File {
 public:
  File(const fs::path& path, int flags, mode_t mode = 0) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::optional<std::string> readAll() const {
    std::string content;
    std::array<char, 16384> buffer{};
    // Zero means the end and stops the loop; -1 enters it, where an interrupted call is tried
    // again and any other error gives up what was read so far.
    while (const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size())) {
      if (count > 0) content.append(buffer.data(), count);
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return content;
  }

  bool writeAll(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = ::write(descriptor_, content.data(), content.size());
      // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6.
      if (count > 0) content.remove_prefix(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

  bool sync() const { return ::fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

bool writeDurably(const fs::path& path, std::string_view content, Readers readers) {
  const File file(path, O_WRONLY | O_CREAT | O_EXCL, readers == Readers::OwnerOnly ? 0600 : 0644);
  // The flush also catches a failed open when the content is empty, since writeAll then has
  // nothing to fail on.
  return file.writeAll(content) && file.sync();
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  return File(path, O_RDONLY).readAll();
}

bool writeFile(const fs::path& path, std::string_view content, Readers readers) {
  // The process id keeps two programs that share a folder from writing into one temporary file.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), ::getpid());
  std::error_code error;
  // O_EXCL refuses an existing name, so what a crashed run with the same process id left behind
  // has to go first.
  fs::remove(temporary, error);
  if (!writeDurably(temporary, content, readers) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  // The rename is recorded in the folder, so the folder is flushed too. The result is ignored
  // because `path` already holds the new content.
  File(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY).sync();
  return true;
}

bool setAside(const fs::path& path) {
  std::error_code error;
  fs::path target = path.string() + ".damaged";
  // For "a.json" the names tried are "a.json.damaged", "a.json.2.damaged", "a.json.3.damaged" and
  // so on.
  for (int n = 2; fs::exists(target, error); ++n) target = fmt::format("{}.{}.damaged", path.string(), n);
  fs::rename(path, target, error);
  return !error;
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp makes the folder, and puts a name that no other folder has in place of the last six characters.
  constexpr std::size_t kUniqueCharacters = 6;
  std::string pattern = (fs::temp_directory_path() / "bramblix-").string() + std::string(kUniqueCharacters, 'X');
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code is used because a destructor must not throw.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace base
