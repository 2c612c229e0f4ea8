#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/context.h"

namespace services {

struct FriendEntry {
  std::string id;
  std::string name;
};

// The players whom a user has marked as friends, in a file for each user. A damaged file counts as empty, and is set
// aside before anything is written in its place.
class Friends {
 public:
  explicit Friends(const uix::Context& ui) : ui_(ui) {}

  std::vector<FriendEntry> Get(const std::string& userId) const;
  std::optional<FriendEntry> Get(const std::string& userId, const std::string& friendId) const;

  // Both announce the change with a notification. False when the file could not be written.
  bool Add(const std::string& userId, const FriendEntry& entry) const;
  bool Remove(const std::string& userId, const std::string& friendId) const;

 private:
  std::filesystem::path fileOf(const std::string& userId) const;
  bool write(const std::string& userId, const std::vector<FriendEntry>& entries) const;

  const uix::Context& ui_;
};

}  // namespace services
