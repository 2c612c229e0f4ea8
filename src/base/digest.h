#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Digests are raw bytes; hex writes them in lower case.
std::string md5(std::string_view data);
std::string sha256(std::string_view data);
std::string hmacMd5(std::string_view key, std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
std::string hex(std::string_view bytes);

// Takes the same time wherever the two differ.
bool equalSecrets(std::string_view a, std::string_view b);

// From the system's secure generator.
std::string randomBytes(std::size_t count);

// Minimal is for tests, which hash hundreds of passwords.
enum class HashCost { Interactive, Minimal };

// Argon2id. The result names its own salt and cost.
std::string hashPassword(std::string_view password, HashCost cost = HashCost::Interactive);
bool verifyPassword(const std::string& hash, std::string_view password);

}  // namespace base
