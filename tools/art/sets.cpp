#include "art/sets.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetPrefix = "set-";
// Built by steps of their own into the store, and the same for every set.
constexpr std::array kShared = {"audio", "fonts"};

// The lock is taken on the folder that a program finds through the link, so an open folder that it cannot take is
// held. A set is removed under the lock, and a program that then takes its own finds the folder empty.
void removeUnlessHeld(const fs::path& set, const fs::path& folder) {
  const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) != 0) {
    ::close(held);
    return;
  }
  // What is left is taken again by the next build.
  std::error_code ignored;
  fs::remove_all(set, ignored);
  if (held >= 0) ::close(held);
}

// Opens a folder and takes a lock on it, waiting for it when another process has one that is in the way.
int lock(const fs::path& folder, int operation) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 && ::flock(descriptor, operation) == 0) return descriptor;
  const int error = errno;
  if (descriptor >= 0) ::close(descriptor);
  throw std::system_error(error, std::generic_category(), folder.string());
}

// While it lives no other build makes a set, switches the link or removes a set. So none removes a set that another
// has made but not yet held, nor one that another has just linked.
class Turn {
 public:
  explicit Turn(const fs::path& store) : store_(lock(store, LOCK_EX)) {}
  ~Turn() { ::close(store_); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  int store_;
};

}  // namespace

SetFolders::~SetFolders() {
  if (held_ >= 0) ::close(held_);
}

fs::path SetFolders::start() {
  fs::create_directories(store_);
  const Turn turn(store_);
  // mkdtemp makes the folder, and puts a name that no other folder has in place of the last six characters.
  constexpr std::size_t kUniqueCharacters = 6;
  std::string pattern = (store_ / kSetPrefix).string() + std::string(kUniqueCharacters, 'X');
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  // It is made for its owner alone, but every player on the machine reads the pictures.
  fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  fs::path set = fs::path(pattern) / link_.filename();
  fs::create_directory(set);
  held_ = lock(set, LOCK_SH);
  for (const char* shared : kShared) fs::create_directory_symlink(fs::path("../..") / shared, set / shared);
  return set;
}

void SetFolders::publish(const fs::path& set) const {
  const Turn turn(store_);
  const fs::path folder = link_.parent_path();
  const fs::path temporary = folder / ("." + link_.filename().string() + "." + set.parent_path().filename().string());
  fs::create_directory_symlink(fs::relative(set, folder), temporary);
  // Builds before sets kept the pictures in a plain folder there.
  if (fs::is_directory(fs::symlink_status(link_))) fs::remove_all(link_);
  fs::rename(temporary, link_);
  removeUnheld(set.parent_path());
}

void SetFolders::removeUnheld(const fs::path& kept) const {
  std::vector<fs::path> others;
  for (const fs::directory_entry& entry : fs::directory_iterator(store_)) {
    const fs::path name = entry.path().filename();
    if (name.string().starts_with(kSetPrefix) && name != kept.filename()) others.push_back(entry.path());
  }
  for (const fs::path& set : others) removeUnlessHeld(set, set / link_.filename());
}

}  // namespace art
