#pragma once

#include <filesystem>
#include <string>

#include "base/digest.h"

namespace services {

// A hash of each user's password as the server last accepted it, for signing in without a network.
class PasswordFile {
 public:
  PasswordFile(const std::filesystem::path& documents, base::HashCost cost);

  void remember(const std::string& userId, const std::string& password) const;
  bool matches(const std::string& userId, const std::string& password) const;

 private:
  std::filesystem::path file_;
  base::HashCost cost_;
};

}  // namespace services
