/*
 * Checks and folds text by its decoded characters rather than its bytes, so that lengths and case
 * work alike in any script.
 */
#include "server/data/names.h"

#include <algorithm>
#include <locale>

#include "base/text.h"

namespace server {
namespace {

constexpr int kLongestAddress = 254;

bool isControl(char32_t character) {
  // Besides those below the blank, DEL and the 32 that follow it, 0x80 to 0x9F.
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

bool isPlainText(std::string_view text, int least, int most) {
  // Text that does not decode is refused; "é" takes two bytes but counts as one character.
  const auto characters = base::decodeUtf8(text);
  return characters && std::ssize(*characters) >= least && std::ssize(*characters) <= most &&
         std::ranges::none_of(*characters, isControl);
}

bool isEmailAddress(std::string_view text) {
  return isPlainText(text, 3, kLongestAddress) && text.find_first_of(R"( <>()[],;:"\)") == std::string_view::npos &&
         std::ranges::count(text, '@') == 1 && text.front() != '@' && text.back() != '@';
}

// Both σ and ς pass through Σ and end as σ.
std::string foldCase(std::string_view text) {
  static const std::locale kUnicode("C.UTF-8");
  std::u32string characters = base::decodeUtf8(text).value_or(U"");
  for (char32_t& character : characters) {
    // By way of the capital, since some have two small forms.
    character = std::tolower(std::toupper(static_cast<wchar_t>(character), kUnicode), kUnicode);
  }
  return base::encodeUtf8(characters);
}

}  // namespace server
