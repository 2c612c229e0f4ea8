#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks at every "\n", and wherever a line would no longer fit: between words; inside a word that is too long by
// itself, as an address is, after a "/", "?" or "&", or after one escaped as in a query ("%2F"), or after an escaped
// space ("%20"); and only where none of those fits, inside a word's part, between its characters or the clusters of
// them that show as one picture. There is always at least one line.
std::vector<std::string> breakLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace engine
