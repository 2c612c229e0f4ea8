#pragma once

#include <string>
#include <string_view>

// What players may type, and how it is compared.
namespace server {

inline constexpr int kShortestName = 2;
inline constexpr int kLongestName = 15;

// Valid UTF-8 without control characters, of `least` to `most` characters.
bool isPlainText(std::string_view text, int least, int most);

// Nothing in it can end a mail header or name a second recipient.
bool isEmailAddress(std::string_view text);

// The same for texts that differ only in case, in any alphabet. Empty for what is not UTF-8.
std::string foldCase(std::string_view text);

}  // namespace server
