#include "engine/line_breaking.h"

#include <algorithm>

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

std::size_t endOfCharacter(std::string_view text, std::size_t start) {
  std::size_t end = start + 1;
  while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
  return end;
}

std::size_t endOfWord(std::string_view text, std::size_t start) {
  return std::min(text.find(' ', text.find_first_not_of(' ', start)), text.size());
}

// Within an address a line may end after each of its separators, so that no name in it is cut.
std::size_t endOfAddressPart(std::string_view text, std::size_t start) {
  const std::size_t separator = text.find_first_of("/?&", start);
  return std::min(separator == std::string_view::npos ? text.size() : separator + 1, endOfWord(text, start));
}

// The length of the longest beginning that fits and ends where `next` allows.
std::size_t longestFit(std::string_view text, const Fits& fits, std::size_t (*next)(std::string_view, std::size_t)) {
  std::size_t length = 0;
  while (length < text.size() && fits(text.substr(0, next(text, length)))) length = next(text, length);
  return length;
}

void breakParagraph(std::string_view rest, const Fits& fits, std::vector<std::string>& lines) {
  if (rest.empty() || fits(rest)) {
    lines.emplace_back(rest);
    return;
  }
  while (!rest.empty()) {
    std::size_t length = longestFit(rest, fits, endOfWord);
    if (length == 0) length = longestFit(rest, fits, endOfAddressPart);
    if (length == 0) length = std::max(longestFit(rest, fits, endOfCharacter), endOfCharacter(rest, 0));
    lines.emplace_back(rest.substr(0, length));
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
  }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const Fits& fits) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    breakParagraph(text.substr(start, end - start), fits, lines);
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
