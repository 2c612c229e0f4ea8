/*
 * Stores each user's friends as a JSON list of ids and names, and reads it from disk on every
 * call, with no copy in memory. Add and Remove load the list through Get, change it and pass it to
 * write, which replaces the whole file. An entry that Get skips for want of an id is therefore
 * gone after the next write.
 */
#include "services/friends.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "core/translations.h"
#include "core/utils.h"
#include "services/notices.h"

namespace services {
namespace {

void announce(const uix::Context& ui, std::string_view key, const FriendEntry& entry) {
  constexpr int kLongestName = 16;
  notifySuccess(ui, core::t(key, {{"friend", '"' + core::Utils::Shorten(entry.name, kLongestName) + '"'}}));
}

bool isDamaged(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file is not damaged, and neither is an empty list. A file that cannot be read as
  // JSON becomes null here, which is no array, so it counts as damaged.
  return exists(file, error) && !base::readJsonFile(file).value_or(base::Json()).is_array();
}

}  // namespace

std::vector<FriendEntry> Friends::Get(const std::string& userId) const {
  // The id becomes part of a file name, so it is checked before fileOf is used, here and in write.
  if (!base::isSafeId(userId)) return {};
  const base::Json list = base::readJsonFile(fileOf(userId)).value_or(base::Json());
  std::vector<FriendEntry> entries;
  for (const base::Json& entry : base::elementsOf(list)) {
    if (const auto id = base::idAt(entry, "id")) entries.push_back({*id, base::textAt(entry, "name").value_or("")});
  }
  return entries;
}

std::optional<FriendEntry> Friends::Get(const std::string& userId, const std::string& friendId) const {
  const auto entries = Get(userId);
  const auto entry = std::ranges::find(entries, friendId, &FriendEntry::id);
  if (entry == entries.end()) return std::nullopt;
  return *entry;
}

bool Friends::Add(const std::string& userId, const FriendEntry& entry) const {
  if (!base::isSafeId(entry.id)) return false;
  // A friend who is already listed counts as success, but the stored name stays and nothing is
  // announced.
  if (Get(userId, entry.id)) return true;
  auto entries = Get(userId);
  entries.push_back(entry);
  if (!write(userId, entries)) return false;
  announce(ui_, "friends.added", entry);
  return true;
}

bool Friends::Remove(const std::string& userId, const std::string& friendId) const {
  // Looked up before the erasure, since the notice needs the name. For an unknown friend the list
  // is still written, without a notice.
  const auto removed = Get(userId, friendId);
  auto entries = Get(userId);
  std::erase_if(entries, [&](const FriendEntry& entry) { return entry.id == friendId; });
  if (!write(userId, entries)) return false;
  if (removed) announce(ui_, "friends.removed", *removed);
  return true;
}

std::filesystem::path Friends::fileOf(const std::string& userId) const {
  return ui_.platform.system.directories().documents / (userId + ".friends");
}

bool Friends::write(const std::string& userId, const std::vector<FriendEntry>& entries) const {
  if (!base::isSafeId(userId)) return false;
  const auto file = fileOf(userId);
  // If the damaged file cannot be set aside, nothing is written, so its content is not
  // overwritten.
  if (isDamaged(file) && !base::setAside(file)) return false;
  base::Json list = base::Json::array();
  for (const FriendEntry& entry : entries) list.push_back({{"id", entry.id}, {"name", entry.name}});
  return base::writeJsonFile(file, list);
}

}  // namespace services
