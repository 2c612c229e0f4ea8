#include "engine/line_breaking.h"

#include <algorithm>
#include <cctype>

#include "base/clusters.h"

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

// A character, or the cluster of them that shows as one picture, as a flag or an emoji with a skin tone does.
std::size_t endOfPicture(std::string_view text, std::size_t start) {
  return base::endOfCluster(text, start);
}

std::size_t endOfWord(std::string_view text, std::size_t start) {
  return std::min(text.find(' ', text.find_first_not_of(' ', start)), text.size());
}

// Where the separator at `at` ends, or `at` when there is none. An address inside another, as a shared one is, has
// its separators escaped, and the words of a message in its query their spaces.
std::size_t endOfSeparator(std::string_view text, std::size_t at) {
  if (std::string_view("/?&").find(text[at]) != std::string_view::npos) return at + 1;
  if (text[at] != '%' || at + 3 > text.size()) return at;
  std::string code(text.substr(at + 1, 2));
  for (char& digit : code) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
  return code == "2F" || code == "3F" || code == "26" || code == "20" ? at + 3 : at;
}

// Within an address a line may end after each of its separators, so that no name in it is cut.
std::size_t endOfAddressPart(std::string_view text, std::size_t start) {
  const std::size_t end = endOfWord(text, start);
  for (std::size_t at = start; at < end; ++at) {
    if (const std::size_t after = endOfSeparator(text, at); after != at) return std::min(after, end);
  }
  return end;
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
    if (length == 0) length = std::max(longestFit(rest, fits, endOfPicture), endOfPicture(rest, 0));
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
