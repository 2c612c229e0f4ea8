/*
 * Replaces libsodium's source of randomness with one generator for the whole process, which
 * seedSecrets() sets back to a known state.
 */
#include "fuzz/seeded_secrets.h"

#include <algorithm>
#include <random>

#include <sodium.h>

#include "fuzz/target.h"

namespace fuzz {
namespace {

// The library's hooks take no context.
std::mt19937& generator() {
  static std::mt19937 instance;
  return instance;
}

std::uint32_t draw() {
  return generator()();
}

void fill(void* bytes, std::size_t count) {
  std::generate_n(static_cast<unsigned char*>(bytes), count, draw);
}

}  // namespace

void seedSecrets(std::uint64_t seed) {
  static randombytes_implementation seeded{.implementation_name = [] { return "seeded"; }, .random = draw, .buf = fill};
  // The hooks go in before sodium_init(), which may already draw from them, and the seed comes
  // last, so that such draws do not shift what follows. The struct is static because the library
  // keeps its address.
  randombytes_set_implementation(&seeded);
  require(sodium_init() >= 0, "libsodium starts");
  generator().seed(seed);
}

}  // namespace fuzz
