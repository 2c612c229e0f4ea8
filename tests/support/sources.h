#pragma once

#include <string>
#include <vector>

namespace support {

struct SourceMatch {
  std::string text;
  std::string file;
};

// What the groups of `pattern` capture in the client's code, for names that stand on paths which no test may walk.
// Only lines with a text literal are searched, and neither comments nor includes.
std::vector<SourceMatch> findInSources(const std::string& pattern);

}  // namespace support
