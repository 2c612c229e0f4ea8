// The file of password hashes that lets a player sign in without a network: whatever was left in the documents
// folder. An input is the file; its hashes are checked at the lowest cost, as the tests' own are.

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"
#include "services/password_file.h"

namespace fuzz {

namespace fs = std::filesystem;

Misses play(std::string_view input) {
  const fs::path file = scratchFolder() / "passwords.json";
  put(file, input);
  const services::PasswordFile passwords(scratchFolder(), base::HashCost::Minimal);

  passwords.matches("17", "secret");
  require(base::readFile(file) == input, "checking a password changes nothing");

  const base::Json before = base::readJsonObject(file);
  passwords.remember("17", "secret");
  require(passwords.matches("17", "secret") && !passwords.matches("17", "secret "),
          "a remembered password matches, and only it");
  const base::Json after = base::readJsonObject(file);
  for (const auto& [userId, hash] : before.items()) {
    require(userId == "17" || base::memberOf(after, userId) == hash, "the other players' hashes are kept");
  }
  return {};
}

}  // namespace fuzz
