/*
 * Measures, cuts, decodes, recases and splits UTF-8 kept in plain byte strings. utf8Length and
 * utf8Prefix work on damaged text as well, whereas decodeUtf8 gives up at its first fault. The
 * byte tests at the top decide where a character starts, and lower and upper differ only in the
 * bit they hand to flipCase.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace base {
namespace {

constexpr unsigned char kLatin1Lead = 0xC3;
constexpr unsigned char kCaseBit = 0x20;

// C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so none of them
// counts as a lead.
bool isLead(unsigned char byte) {
  return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4);
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool isAsciiCapital(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z';
}

// The second byte of À to Ü, leaving out Ð and the multiplication sign.
bool isLatin1Capital(unsigned char byte) {
  // Without the 0x97 exception, lower would turn the multiplication sign into the division sign,
  // which is the same byte with the case bit set.
  return byte >= 0x80 && byte <= 0x9C && byte != 0x90 && byte != 0x97;
}

// In both ranges a small letter is its capital with the case bit set; `from` is that bit in the letters to change.
std::string flipCase(std::string_view text, unsigned char from) {
  std::string result(text);
  unsigned char previous = 0;
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    // For upper, 'a' (0x61) becomes 0x41 and passes the test, while 'A' becomes 0x61, fails it and
    // stays as it is. For lower nothing is flipped, so only capitals pass.
    const unsigned char capital = byte ^ from;
    if (isAsciiCapital(capital) || (previous == kLatin1Lead && isLatin1Capital(capital))) c ^= kCaseBit;
    previous = byte;
  }
  return result;
}

int continuationsAfter(unsigned char lead) {
  return (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
}

// The continuation bytes of the shortest form: U+20AC passes the first two limits, so it takes 2.
int continuationsFor(char32_t character) {
  return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

}  // namespace

int utf8Length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, isLead));
}

std::string utf8Prefix(std::string_view text, int characters) {
  std::string prefix;
  bool inCharacter = false;
  for (const char byte : text) {
    // The count drops only at lead bytes, and the loop ends at the lead after the last wanted
    // character, so that one keeps its continuation bytes. A count of zero or less gives an empty
    // text.
    if (isLead(byte) && characters-- <= 0) break;
    inCharacter = isLead(byte) || (inCharacter && isContinuation(byte));
    if (inCharacter) prefix += byte;
  }
  return prefix;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (!isLead(lead)) return std::nullopt;
    const int continuations = continuationsAfter(lead);
    // Keeps the payload bits of the lead. E2 82 AC has 2 continuations, so the mask is 0x0F and
    // the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t character = continuations == 0 ? lead : lead & (0x3F >> continuations);
    for (int n = 0; n < continuations; ++n, ++i) {
      if (i == text.size() || !isContinuation(text[i])) return std::nullopt;
      character = character << 6 | (text[i] & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // An overlong form shows as a mismatch in length: E0 80 80 decodes to 0, which needs no
    // continuation, yet it had 2.
    if (continuationsFor(character) != continuations || isSurrogate || character > 0x10FFFF) return std::nullopt;
    decoded += character;
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t character : text) {
    const int continuations = continuationsFor(character);
    // U+00E9 needs 1 continuation: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    encoded += static_cast<char>(kLeadMarks[continuations] | character >> (6 * continuations));
    for (int n = continuations - 1; n >= 0; --n) encoded += static_cast<char>(0x80 | (character >> (6 * n) & 0x3F));
  }
  return encoded;
}

std::string lower(std::string_view text) {
  return flipCase(text, 0);
}

std::string upper(std::string_view text) {
  return flipCase(text, kCaseBit);
}

std::string asciiLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (isAsciiCapital(c)) c ^= kCaseBit;
  }
  return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    // When the last piece runs to the end of the text, `end` is npos, and searching from there
    // gives npos and ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing `stop` refuses "12x", which from_chars alone would accept as 12. Empty text and
  // overflow come back as errors.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool isSafeId(std::string_view id) {
  constexpr std::size_t kLongestId = 64;
  const auto isAllowed = [](char c) {
    // Clearing the case bit lets one test cover both cases. Dots and slashes are not in the set,
    // so an id cannot climb out of a folder.
    return isAsciiCapital(c & ~kCaseBit) || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, isAllowed);
}

}  // namespace base
