/*
 * Reads a dictionary line by line, takes what stands between the first and the last quote, and
 * undoes its escapes. The position in the word is shared: `escaped` moves it to the last character
 * of the escape, and the loop in `unquoted` steps on from there. A bad escape throws, which ends
 * the whole reading.
 */
#include "fuzz/dictionary.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace fuzz {
namespace {

// libFuzzer refuses to start with a dictionary that it cannot read, so the replay refuses it too.
char escaped(std::string_view quoted, std::size_t& at) {
  const char next = at + 1 < quoted.size() ? quoted[at + 1] : '\0';
  if (next == '\\' || next == '"') return quoted[++at];
  if (next == 'x' && at + 3 < quoted.size()) {
    const char* digits = quoted.data() + at + 2;
    unsigned byte = 0;
    // Both digits must be hexadecimal: "\x4g" stops after one and ends in the throw.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      at += 3;
      return static_cast<char>(byte);
    }
  }
  throw std::invalid_argument("a dictionary's word has a bad escape: " + std::string(quoted));
}

std::string unquoted(std::string_view quoted) {
  std::string word;
  for (std::size_t at = 0; at < quoted.size(); ++at) word += quoted[at] == '\\' ? escaped(quoted, at) : quoted[at];
  return word;
}

}  // namespace

std::vector<std::string> readDictionary(const std::filesystem::path& file) {
  std::vector<std::string> words;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    // With a lone quote, last - first - 1 would wrap round to a huge length.
    if (line.starts_with('#') || first == std::string::npos || last == first) continue;
    words.push_back(unquoted(std::string_view(line).substr(first + 1, last - first - 1)));
  }
  return words;
}

}  // namespace fuzz
