#include "base/digest.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <sodium.h>

namespace base {
namespace {

using DigestBuffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

// An empty view may point nowhere, which the C libraries do not accept.
const char* start(std::string_view data) {
  return data.empty() ? "" : data.data();
}

const unsigned char* bytesOf(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(start(data));
}

std::string digest(const EVP_MD* kind, std::string_view data) {
  DigestBuffer out{};
  unsigned size = 0;
  if (!EVP_Digest(start(data), data.size(), out.data(), &size, kind, nullptr)) {
    throw std::runtime_error("digest failed");
  }
  return {out.begin(), out.begin() + size};
}

struct MacContextFree {
  void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};
using MacContext = std::unique_ptr<EVP_MAC_CTX, MacContextFree>;

// Ready for a key. The library's one-shot call looks its method and the digest up by name in every call, which costs
// more than signing a request does.
MacContext newHmac(const char* digestName) {
  EVP_MAC* method = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  MacContext context(method ? EVP_MAC_CTX_new(method) : nullptr);
  EVP_MAC_free(method);
  std::array parameters{OSSL_PARAM_construct_utf8_string("digest", const_cast<char*>(digestName), 0),
                        OSSL_PARAM_construct_end()};
  if (!context || !EVP_MAC_CTX_set_params(context.get(), parameters.data())) throw std::runtime_error("no HMAC");
  return context;
}

// Each thread keys a context of its own again for every message.
std::string hmac(EVP_MAC_CTX& context, std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  std::size_t size = 0;
  if (!EVP_MAC_init(&context, bytesOf(key), key.size(), nullptr) ||
      !EVP_MAC_update(&context, bytesOf(data), data.size()) ||
      !EVP_MAC_final(&context, out.data(), &size, out.size())) {
    throw std::runtime_error("digest failed");
  }
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size)};
}

void requireSodium() {
  if (sodium_init() < 0) throw std::runtime_error("no secure random numbers");
}

// A hash names the memory and the passes that checking it takes, and a stored one may have been changed, to ask for
// gigabytes or hours. One that asks for more than hashPassword ever gives is none of ours.
bool asksNoMoreThanWeGive(std::string_view hash) {
  const auto costAt = [&](std::string_view name, char end) -> std::optional<std::uint64_t> {
    const std::size_t at = hash.find(name);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t from = at + name.size();
    const std::string_view digits = hash.substr(from, hash.find(end, from) - from);
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && stop == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
  };
  const auto kibibytes = costAt("$m=", ',');
  const auto passes = costAt(",t=", ',');
  const auto lanes = costAt(",p=", '$');
  return kibibytes && passes && lanes && *kibibytes <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 &&
         *passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE && *lanes == 1;
}

}  // namespace

std::string md5(std::string_view data) {
  return digest(EVP_md5(), data);
}

std::string sha256(std::string_view data) {
  return digest(EVP_sha256(), data);
}

std::string hmacMd5(std::string_view key, std::string_view data) {
  thread_local const MacContext context = newHmac("MD5");
  return hmac(*context, key, data);
}

std::string hmacSha256(std::string_view key, std::string_view data) {
  thread_local const MacContext context = newHmac("SHA256");
  return hmac(*context, key, data);
}

std::string hex(std::string_view bytes) {
  std::string text(bytes.size() * 2, '0');
  sodium_bin2hex(text.data(), text.size() + 1, bytesOf(bytes), bytes.size());
  return text;
}

bool equalSecrets(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sodium_memcmp(start(a), start(b), a.size()) == 0;
}

std::string randomBytes(std::size_t count) {
  requireSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string hashPassword(std::string_view password, HashCost cost) {
  requireSodium();
  const bool minimal = cost == HashCost::Minimal;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), start(password), password.size(),
                            minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash.data();
}

bool verifyPassword(const std::string& hash, std::string_view password) {
  requireSodium();
  return asksNoMoreThanWeGive(hash) && crypto_pwhash_str_verify(hash.c_str(), start(password), password.size()) == 0;
}

}  // namespace base
