#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace core {

// The one table of texts. Screens go through `t`.
std::optional<std::string_view> englishText(std::string_view key);

inline constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace core
