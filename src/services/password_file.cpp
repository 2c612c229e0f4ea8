/*
 * Keeps one JSON object on disk that maps user ids to password hashes, and checks a typed password
 * against it.
 */
#include "services/password_file.h"

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace services {

PasswordFile::PasswordFile(const std::filesystem::path& documents, base::HashCost cost)
    : file_(documents / "passwords.json"), cost_(cost) {}

void PasswordFile::remember(const std::string& userId, const std::string& password) const {
  // The whole object is read and written back, so the hashes of other users on this device
  // survive.
  base::Json hashes = base::readJsonObject(file_);
  hashes[userId] = base::hashPassword(password, cost_);
  base::writeJsonFile(file_, hashes, base::Readers::OwnerOnly);
}

bool PasswordFile::matches(const std::string& userId, const std::string& password) const {
  const auto hash = base::textAt(base::readJsonObject(file_), userId);
  // A user without a stored hash never matches.
  return hash && base::verifyPassword(*hash, password);
}

}  // namespace services
