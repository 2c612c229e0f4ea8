#include "fuzz/mutator.h"

#include <algorithm>
#include <vector>

#include "fuzz/dictionary.h"

namespace fuzz {
namespace {

// After the "=" of a form or the name of a JSON member.
std::vector<std::size_t> valueStartsIn(std::string_view input) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 1; at < input.size(); ++at) {
    if (input[at - 1] == '=' || input.substr(0, at).ends_with("\":")) starts.push_back(at);
  }
  return starts;
}

std::string_view valueAt(std::string_view input, std::size_t start) {
  int depth = 0;
  bool isQuoted = false;
  std::size_t end = start;
  for (; end < input.size() && input[end] != '\n'; ++end) {
    const char c = input[end];
    if (c == '"') isQuoted = !isQuoted;
    if (isQuoted) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    if (depth < 0 || (depth == 0 && (c == ',' || c == '&'))) break;
  }
  return input.substr(start, end - start);
}

std::size_t afterLines(const std::string& text, std::size_t at, std::size_t count) {
  while (count-- > 0 && at < text.size()) at = std::min(text.find('\n', at), text.size() - 1) + 1;
  return at;
}

}  // namespace

std::string Mutator::mutate(std::string input) {
  for (std::size_t changes = 1 + below(1 + below(12)); changes > 0; --changes) {
    switch (below(10)) {
      case 0: dropLine(input); break;
      case 1: input = cross(input, input); break;
      case 2: replaceManyValues(input); break;
      default: replaceValue(input);
    }
  }
  return input;
}

std::string Mutator::cross(const std::string& input, const std::string& other) {
  const std::size_t from = lineStartIn(other);
  const std::size_t to = afterLines(other, from, 1 + below(4));
  return std::string(input).insert(lineStartIn(input), other, from, to - from);
}

// With a word of the dictionary, or with another value of the same input.
void Mutator::replaceValue(std::string& input) {
  const auto starts = valueStartsIn(input);
  if (starts.empty()) return;
  const std::size_t start = starts[below(starts.size())];
  const std::string value(below(4) == 0 ? valueAt(input, starts[below(starts.size())]) : std::string_view(anyWord()));
  input.replace(start, valueAt(input, start).size(), value);
}

// Most of the numbers from some place on, or most of the texts, all with one word: a sum overflows only when several of
// its terms are huge. The ids stay, since they lead to the screens.
void Mutator::replaceManyValues(std::string& input) {
  const std::string& word = anyWord();
  const std::string_view firstCharacters = word.starts_with('"') ? "\"" : "0123456789";
  auto starts = valueStartsIn(input);
  for (std::size_t left = below(starts.size() + 1); left > 0; --left, starts.pop_back()) {
    const std::size_t start = starts.back();
    const bool isId = std::string_view(input).substr(0, start).ends_with("id\":");
    if (isId || firstCharacters.find(input[start]) == std::string_view::npos || below(4) == 0) continue;
    input.replace(start, valueAt(input, start).size(), word);
  }
}

void Mutator::dropLine(std::string& input) {
  const std::size_t start = lineStartIn(input);
  input.erase(start, afterLines(input, start, 1) - start);
}

const std::string& Mutator::anyWord() {
  static const std::vector<std::string> kWords = readDictionary(BRAMBLIX_FUZZ_DIR "/dictionary.txt");
  return kWords.at(below(kWords.size()));
}

std::size_t Mutator::lineStartIn(const std::string& input) {
  return afterLines(input, 0, below(std::ranges::count(input, '\n') + 1));
}

}  // namespace fuzz
