#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

// The words of a dictionary in libFuzzer's format: one "quoted" word a line, which a name and "=" may come before,
// with \\, \" and \xNN standing for a backslash, a quote and any byte. Other lines are comments. Nothing when the file
// is missing.
std::vector<std::string> readDictionary(const std::filesystem::path& file);

}  // namespace fuzz
