// Form bodies and queries, as any client may send them to the server.

#include <string>

#include "base/form.h"
#include "fuzz/target.h"

namespace {

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int valueOf(char digit) {
  return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

// One byte at a time, as the rule says: "%" and two hexadecimal digits are that byte, and everything else stands.
std::string decodedByteByByte(std::string_view text, char plus) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
      decoded += static_cast<char>(valueOf(text[i + 1]) * 16 + valueOf(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i] == '+' ? plus : text[i];
    }
  }
  return decoded;
}

bool isEscaped(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '.' || c == '_' || c == '~';
    if (isPlain) continue;
    if (c != '%' || i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
    i += 2;
  }
  return true;
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view text) {
  fuzz::require(base::percentDecode(text) == decodedByteByByte(text, '+'), "percentDecode undoes each %XX alone");
  fuzz::require(base::urlDecode(text) == decodedByteByByte(text, ' '), "urlDecode also reads + as a blank");

  const std::string escaped = base::urlEscape(text);
  fuzz::require(isEscaped(escaped), "an escaped text holds only letters, digits, -._~ and %XX");
  fuzz::require(base::percentDecode(escaped) == text && base::urlDecode(escaped) == text,
                "both decodings give back exactly what was escaped");

  const base::Form form = base::Form::parse(text);
  // Whatever was read is written so that it reads the same again.
  fuzz::require(base::Form::parse(form.encode()).fields() == form.fields(), "a parsed form encodes to itself");
  return {};
}
