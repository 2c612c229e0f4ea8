/*
 * Applies one to five random edits to an input and then cuts the result to a limit. Every
 * position, count and kind of edit is drawn from one seeded generator, so the same seed and calls
 * give the same inputs, and an added draw changes all that follow it.
 */
#include "fuzz/byte_mutator.h"

#include <algorithm>

namespace fuzz {
namespace {

// libFuzzer's longest input when it is not told, unless a seed is longer.
constexpr std::size_t kLongest = 4096;

}  // namespace

std::string ByteMutator::mutate(std::string input) {
  const std::size_t longest = std::max(kLongest, input.size());
  // Without words the last two kinds are left out, since below(0) would divide by zero.
  const std::size_t kinds = words_.empty() ? 5 : 7;
  for (std::size_t changes = 1 + below(5); changes > 0; --changes) {
    switch (below(kinds)) {
      case 0: flipBit(input); break;
      case 1: setByte(input); break;
      case 2: insertBytes(input); break;
      case 3: eraseBytes(input); break;
      case 4: insertPart(input); break;
      case 5: insertWord(input); break;
      default: overwriteWithWord(input);
    }
  }
  // Edits may pass the limit on the way, as a repeated part can double the input. A 100-byte input
  // may grow to 4096 bytes, a 5000-byte one stays within 5000.
  if (input.size() > longest) input.resize(longest);
  return input;
}

void ByteMutator::flipBit(std::string& input) {
  if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1 << below(8));
}

void ByteMutator::setByte(std::string& input) {
  if (!input.empty()) input[below(input.size())] = anyByte();
}

void ByteMutator::insertBytes(std::string& input) {
  const std::size_t at = below(input.size() + 1);
  // Takes begin() anew each time, since an insertion may move the string's storage.
  for (std::size_t count = 1 + below(4); count > 0; --count) input.insert(input.begin() + at, anyByte());
}

void ByteMutator::eraseBytes(std::string& input) {
  if (input.empty()) return;
  const std::size_t at = below(input.size());
  // Erases at most 8 bytes and never past the end: at 7 of 10 it takes 1 to 3.
  input.erase(at, 1 + below(std::min<std::size_t>(input.size() - at, 8)));
}

// A piece of the input again somewhere else, as a header or a field that comes twice.
void ByteMutator::insertPart(std::string& input) {
  if (input.empty()) return;
  const std::size_t from = below(input.size());
  const std::string part = input.substr(from, 1 + below(input.size() - from));
  input.insert(below(input.size() + 1), part);
}

// Needs a word list that is not empty, which mutate() sees to.
void ByteMutator::insertWord(std::string& input) {
  input.insert(below(input.size() + 1), words_[below(words_.size())]);
}

void ByteMutator::overwriteWithWord(std::string& input) {
  const std::string& word = words_[below(words_.size())];
  const std::size_t at = below(input.size() + 1);
  // Near the end the word overhangs and lengthens the input: three bytes put at 9 of 10 replace
  // one and add two.
  input.replace(at, std::min(word.size(), input.size() - at), word);
}

}  // namespace fuzz
