#pragma once

#include <cstdint>

namespace fuzz {

// From now on ids, keys and salts follow from the seed, so that an input does the same every time.
void seedSecrets(std::uint64_t seed);

}  // namespace fuzz
