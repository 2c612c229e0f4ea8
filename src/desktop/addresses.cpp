/*
 * Decides which addresses may be opened as web pages, and first rewrites store links into such
 * pages.
 */
#include "desktop/addresses.h"

#include <algorithm>

#include "base/text.h"

namespace desktop {
namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
  // Taking the byte as unsigned keeps UTF-8 bytes from 0x80 up from counting as negative, and so
  // as control characters.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return url.size() > scheme.size() && base::asciiLower(url.substr(0, scheme.size())) == scheme &&
         std::ranges::none_of(url, isControl);
}

}  // namespace

bool isWebAddress(std::string_view url) {
  return hasScheme(url, "http://") || hasScheme(url, "https://");
}

std::optional<std::string> pageFor(std::string_view url, const std::string& storePages) {
  constexpr std::string_view kStoreLink = "market://details?id=";
  std::string page =
      url.starts_with(kStoreLink) ? storePages + std::string(url.substr(kStoreLink.size())) : std::string(url);
  // The check is made on the finished page, so a store link passes only if `storePages` is itself
  // a web address.
  if (!isWebAddress(page)) return std::nullopt;
  return page;
}

}  // namespace desktop
