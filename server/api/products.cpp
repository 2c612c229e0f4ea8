/*
 * Holds the one table of Brambit packs, from which both the list for sale and the amount for a
 * bought product are taken, so the two agree.
 */
#include "server/api/products.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

struct Tier {
  std::string_view suffix;
  std::int64_t brambits;
  std::string_view price;
};

// No suffix is the ending of another, so the order does not affect a lookup. A product id that
// ends in .tier2 holds 1200 Brambits under any bundle id.
constexpr Tier kTiers[] = {{".tier1", 500, "$0.99"},  {".tier2", 1200, "$1.99"},   {".tier3", 2500, "$3.99"},
                           {".tier4", 6500, "$9.99"}, {".tier5", 14000, "$19.99"}, {".tier6", 30000, "$39.99"}};

}  // namespace

std::optional<std::int64_t> brambitsOf(std::string_view product) {
  for (const Tier& tier : kTiers) {
    if (product.ends_with(tier.suffix)) return tier.brambits;
  }
  return std::nullopt;
}

base::Json productList(std::string_view bundleId, std::string_view priceKey) {
  base::Json list;
  for (const Tier& tier : kTiers) {
    list.push_back({{"productIdentifier", fmt::format("{}{}", bundleId, tier.suffix)},
                    {"title", fmt::format("{} Brambits", tier.brambits)},
                    {priceKey, tier.price}});
  }
  return list;
}

}  // namespace server
