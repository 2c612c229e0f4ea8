#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each {name} with that variable's text and each {formula} with its value. Throws when one makes no sense.
std::string substitute(std::string_view text, const Variables& variables);

// One copy of `outer` for each combination that a list such as "size: 1 2; n,shape: 1,star 2,circle; i: 0..7" gives.
std::vector<Variables> combinations(std::string_view lists, const Variables& outer);

}  // namespace art
