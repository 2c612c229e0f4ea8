#pragma once

#include <string_view>

namespace desktop {

// HTTP or HTTPS.
bool isWebAddress(std::string_view url);

// A web or store address: all that may be handed to the desktop, which would as gladly run a file.
bool mayOpen(std::string_view url);

}  // namespace desktop
