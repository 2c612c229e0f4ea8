#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

// Changes a decoder's input byte by byte, as libFuzzer's own mutations do, so that the replay among the tests tries
// what a run would: a few flipped bits and changed bytes, bytes put in and taken out, and words of the target's own
// dictionary.
class ByteMutator {
 public:
  ByteMutator(std::uint64_t seed, std::vector<std::string> words) : random_(seed), words_(std::move(words)) {}

  // Makes a few changes. The input grows no longer than the longest that libFuzzer tries by default, or its own length.
  std::string mutate(std::string input);

  std::size_t below(std::size_t limit) { return random_() % limit; }

 private:
  void flipBit(std::string& input);
  void setByte(std::string& input);
  void insertBytes(std::string& input);
  void eraseBytes(std::string& input);
  void insertPart(std::string& input);
  void insertWord(std::string& input);
  void overwriteWithWord(std::string& input);
  char anyByte() { return static_cast<char>(below(256)); }

  std::mt19937_64 random_;
  std::vector<std::string> words_;
};

}  // namespace fuzz
