#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// HTTP or HTTPS.
bool isWebAddress(std::string_view url);

// What the browser is given for an address: a web address itself, and for a link into Android's store the app's page
// under `storePages`. Nothing for any other, since the desktop would as gladly run a file.
std::optional<std::string> pageFor(std::string_view url, const std::string& storePages);

}  // namespace desktop
