#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

// Percent-encodes all but letters, digits and "-._~". A blank becomes "%20", never "+", so that percentDecode gives
// back exactly what was escaped: signatures depend on it.
std::string urlEscape(std::string_view text);

// Undoes "%XX" only.
std::string percentDecode(std::string_view text);

// Undoes "%XX" and reads "+" as a blank, as browsers write forms.
std::string urlDecode(std::string_view text);

// The fields of a form body or a query, in their order.
class Form {
 public:
  static Form parse(std::string_view encoded);

  Form& add(std::string name, std::string value);
  Form& add(std::string name, std::int64_t value);

  // The first field of that name.
  std::optional<std::string> get(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

  std::string encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// What follows "&signature=" in a signed request: the HMAC-MD5 of the percent-decoded body before it.
std::string formSignature(std::string_view body, std::string_view key);

}  // namespace base
