#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

// Changes an input by whole values and whole lines. Changed byte by byte, hardly any would stay JSON.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  // Makes a few changes.
  std::string mutate(std::string input);

  // Puts a few lines of `other` among those of `input`.
  std::string cross(const std::string& input, const std::string& other);

  std::size_t below(std::size_t limit) { return random_() % limit; }

 private:
  void replaceValue(std::string& input);
  void replaceManyValues(std::string& input);
  void dropLine(std::string& input);
  const std::string& anyWord();
  std::size_t lineStartIn(const std::string& input);

  std::mt19937_64 random_;
};

}  // namespace fuzz
