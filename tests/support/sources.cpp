/*
 * Searches the client's sources line by line with a regular expression and returns what its groups
 * capture, together with the bare name of the file.
 */
#include "support/sources.h"

#include <regex>

#include "base/files.h"
#include "base/text.h"

namespace support {
namespace {

bool holdsLiteral(std::string_view line) {
  if (line.find('"') == std::string_view::npos) return false;
  // The quote found above guarantees that a character other than a space exists.
  line.remove_prefix(line.find_first_not_of(' '));
  return !line.starts_with('#') && !line.starts_with("//");
}

std::string captured(const std::smatch& match) {
  std::string text;
  // Group 0, the whole match, is left out; groups that took no part add nothing.
  for (std::size_t group = 1; group < match.size(); ++group) text += match.str(group);
  return text;
}

}  // namespace

std::vector<SourceMatch> findInSources(const std::string& pattern) {
  const std::regex wanted(pattern);
  std::vector<SourceMatch> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(BRAMBLIX_SOURCE_DIR)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& line : base::split(base::readFile(file.path()).value(), "\n")) {
      if (!holdsLiteral(line)) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), wanted), end; match != end; ++match) {
        found.push_back({captured(*match), file.path().filename()});
      }
    }
  }
  // An empty result throws, so a test that loops over the matches cannot pass without checking
  // anything.
  if (found.empty()) throw std::logic_error("nothing in the sources matches " + pattern);
  return found;
}

}  // namespace support
