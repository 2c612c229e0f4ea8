/*
 * Turns fields into "name=value&..." text and back, and signs such text. Both decoders share one
 * routine and differ only in what a plus sign becomes. Parsing splits before it decodes, so an
 * escaped "&" or "=" stays inside its field.
 */
#include "base/form.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/digest.h"
#include "base/text.h"

namespace base {
namespace {

// The ranges are spelled out so that the result does not depend on the locale, as isalnum would.
bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::optional<char> escapedByteAt(std::string_view text, std::size_t at) {
  if (text[at] != '%' || at + 3 > text.size()) return std::nullopt;
  unsigned char byte = 0;
  const char* digits = text.data() + at + 1;
  // Both digits must be read: "%4g" stops after one and is no escape.
  if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
  return static_cast<char>(byte);
}

// Copies the plain runs between escapes whole, since a body can be long.
std::string decode(std::string_view text, char plus) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t percent = text.find('%');
  std::size_t space = text.find('+');
  for (std::size_t i = 0; i < text.size();) {
    // A position is searched for again only once it has been passed, and one not found stays past
    // the end, so the text is scanned once for each sign.
    if (percent < i) percent = text.find('%', i);
    if (space < i) space = text.find('+', i);
    const std::size_t next = std::min({percent, space, text.size()});
    decoded.append(text.substr(i, next - i));
    if (next == text.size()) break;
    const auto byte = escapedByteAt(text, next);
    // For "a%2Bb+c" with a blank for plus, "%2B" gives "+" and moves on by 3, then the bare "+"
    // gives the blank, making "a+b c". A "%" that starts no escape is kept and moves on by 1.
    decoded += byte ? *byte : text[next] == '+' ? plus : '%';
    i = next + (byte ? 3 : 1);
  }
  return decoded;
}

}  // namespace

std::string urlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (isUnreserved(c)) {
      escaped += c;
    } else {
      // Without the cast a byte above 0x7F could be negative and print with a minus sign; C3 A9
      // must give "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string percentDecode(std::string_view text) {
  return decode(text, '+');
}

std::string urlDecode(std::string_view text) {
  return decode(text, ' ');
}

Form Form::parse(std::string_view encoded) {
  Form form;
  for (const std::string_view field : split(encoded, "&")) {
    // Only the first "=" divides: "b=1=2" has the value "1=2", and a field without one gets an
    // empty value.
    const auto equals = field.find('=');
    form.add(urlDecode(field.substr(0, equals)),
             equals == std::string_view::npos ? "" : urlDecode(field.substr(equals + 1)));
  }
  return form;
}

Form& Form::add(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

Form& Form::add(std::string name, std::int64_t value) {
  return add(std::move(name), std::to_string(value));
}

std::optional<std::string> Form::get(std::string_view name) const {
  for (const auto& [fieldName, value] : fields_) {
    if (fieldName == name) return value;
  }
  return std::nullopt;
}

std::string Form::encode() const {
  std::string encoded;
  for (const auto& [name, value] : fields_) {
    if (!encoded.empty()) encoded += '&';
    encoded += urlEscape(name) + '=' + urlEscape(value);
  }
  return encoded;
}

std::string formSignature(std::string_view body, std::string_view key) {
  // A "+" is digested as it stands, unlike in Form::parse. The 16 bytes become 32 hex digits.
  return hex(hmacMd5(key, percentDecode(body)));
}

}  // namespace base
