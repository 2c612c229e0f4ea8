/*
 * Turns the text of a script into lines, steps and values for the targets to play. linesOf()
 * splits the script, drops the lines over the limit and only then expands the repeats in each
 * line, and its callers make a Step of every line they get. Missing marks and bad numbers are no
 * error here: they give an empty part or a default, so mutated text still plays.
 */
#include "fuzz/script.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace fuzz {
namespace {

constexpr std::size_t kMostLines = 64;
constexpr std::size_t kLongestRepeat = 64 * 1024;
constexpr std::int64_t kMostRepeats = 5000;

// The text is cut at its marks once, and then copied in whole pieces: a long list is made of thousands of repeats.
std::string repeated(std::string_view text, std::int64_t times) {
  std::vector<std::string_view> pieces;
  for (std::size_t mark; (mark = text.find_first_of("#^")) != std::string_view::npos; text.remove_prefix(mark + 1)) {
    pieces.push_back(text.substr(0, mark));
    pieces.push_back(text.substr(mark, 1));
  }
  pieces.push_back(text);

  std::string result;
  // The size is checked before each round, so the result can pass the limit by no more than one
  // round. A count of 0 or less gives an empty text.
  for (std::int64_t n = 1; n <= std::min(times, kMostRepeats) && result.size() < kLongestRepeat; ++n) {
    const std::string count = std::to_string(n);
    for (const std::string_view piece : pieces) {
      if (piece == "#") {
        result += count;
      } else if (piece == "^") {
        // For n = 1, 2, 3, 4, 5 this gives 2, 3, 4, 1, 2.
        result += static_cast<char>('1' + n % 4);
      } else {
        result += piece;
      }
    }
  }
  return result;
}

std::string expandRepeats(std::string_view line) {
  const auto open = line.find("<<");
  const auto colon = line.find(':', open);
  const auto close = line.find(">>", colon);
  // A search that starts from npos finds nothing, so this one check covers all three marks. With
  // them, "a<<3:x#,>>b" becomes "ax1,x2,x3,b".
  if (close == std::string_view::npos) return std::string(line);
  const auto times = base::parseInteger(line.substr(open + 2, colon - open - 2)).value_or(1);
  return std::string(line.substr(0, open)) + repeated(line.substr(colon + 1, close - colon - 1), times) +
         expandRepeats(line.substr(close + 2));
}

}  // namespace

// The word must be declared before the rest, which is measured by it. In a line without a blank
// the minimum keeps substr() from starting past the end, where it throws.
Step::Step(std::string_view line)
    : word(line.substr(0, line.find(' '))), rest(line.substr(std::min(word.size() + 1, line.size()))) {}

std::string_view takeLine(std::string_view& input) {
  const std::size_t end = std::min(input.find('\n'), input.size());
  const std::string_view line = input.substr(0, end);
  // The last line has no "\n" to skip, and removing more than is there would be undefined.
  input.remove_prefix(std::min(end + 1, input.size()));
  return line;
}

std::pair<std::string, std::string> headerIn(std::string_view line) {
  const std::size_t colon = std::min(line.find(':'), line.size());
  const std::string_view value = line.substr(std::min(colon + 1, line.size()));
  return {std::string(line.substr(0, colon)),
          std::string(value.substr(std::min(value.find_first_not_of(' '), value.size())))};
}

std::vector<std::string> linesOf(std::string_view script) {
  std::vector<std::string> lines = base::split(script, "\n");
  // Cut before the repeats are expanded, so lines that are dropped cost nothing.
  lines.resize(std::min(lines.size(), kMostLines));
  std::ranges::transform(lines, lines.begin(), expandRepeats);
  return lines;
}

// `least` must not be above `most`, or the clamp is undefined.
std::chrono::seconds secondsIn(std::string_view text, std::chrono::seconds least, std::chrono::seconds most) {
  return std::clamp(std::chrono::seconds(base::parseInteger(text).value_or(0)), least, most);
}

}  // namespace fuzz
