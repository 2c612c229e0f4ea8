// Drives a fuzz target without libFuzzer: plays one input, as libFuzzer's build does, or every input of a folder and
// then mutations of them.
//
//   fuzz_NAME FILE
//   fuzz_NAME FOLDER [MUTATIONS [SEED]]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include <fmt/ranges.h>

#include "base/files.h"
#include "fuzz/byte_mutator.h"
#include "fuzz/dictionary.h"
#include "fuzz/mutator.h"
#include "fuzz/target.h"

namespace {

namespace fs = std::filesystem;

void announce(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

// In a block of exactly its size, as libFuzzer hands it over, so that a read past its end trips AddressSanitizer here
// too.
fuzz::Misses playExactly(std::string_view input) {
  const auto bytes = std::make_unique<char[]>(input.size());
  std::ranges::copy(input, bytes.get());
  return fuzz::play(std::string_view(bytes.get(), input.size()));
}

// An input that once found a fault is named "fault-...", and may miss steps.
std::vector<std::string> replay(const fs::path& folder) {
  std::vector<std::string> inputs;
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    announce(file.filename());
    const fuzz::Misses misses = playExactly(inputs.emplace_back(base::readFile(file).value()));
    fuzz::require(misses.empty() || file.filename().string().starts_with("fault-"),
                  fmt::format("a seed misses no step, but this one missed {}", misses));
  }
  return inputs;
}

// The mutations that libFuzzer makes in a run of the target: a decoder target's, which has a dictionary of its own,
// change bytes, and a session target's whole values.
auto mutatorFor(std::uint64_t seed) {
#ifdef BRAMBLIX_FUZZ_DICTIONARY
  return fuzz::ByteMutator(seed, fuzz::readDictionary(BRAMBLIX_FUZZ_DICTIONARY));
#else
  return fuzz::Mutator(seed);
#endif
}

// A fault ends the program, so each input is written down before it is played. The file need only outlast the
// program, not the machine, and a durable write would cost more than most inputs.
void playMutations(const std::vector<std::string>& inputs, int count, std::uint64_t seed) {
  const base::TemporaryFolder folder;
  const fs::path latest = folder.path() / "input";
  announce(fmt::format("{} mutations with seed {}; one that fails is left in {}", count, seed, latest.string()));
  auto mutator = mutatorFor(seed);
  for (int i = 0; i < count; ++i) {
    const std::string input = mutator.mutate(inputs.at(mutator.below(inputs.size())));
    std::ofstream(latest, std::ios::binary | std::ios::trunc) << input;
    playExactly(input);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "Usage: {} FILE | FOLDER [MUTATIONS [SEED]]\n", argv[0]);
    return 2;
  }
  if (!fs::is_directory(argv[1])) {
    playExactly(base::readFile(argv[1]).value());
    return 0;
  }
  playMutations(replay(argv[1]), argc > 2 ? std::stoi(argv[2]) : 0, argc > 3 ? std::stoull(argv[3]) : 1);
}
