#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace core {

using TextParams = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The English text of a key, with its "%{name}" placeholders filled in one pass; "..." for a key that the table lacks.
std::string t(std::string_view key, TextParams params = {});

// Turns a quoted month number into the month's short name, and a quoted "#05" into 5.
std::string _m(std::string_view text);

}  // namespace core
