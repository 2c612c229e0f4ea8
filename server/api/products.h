#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/json.h"

namespace server {

// The Brambits that a store product holds. Its id is an edition's bundle id with the tier after it.
std::optional<std::int64_t> brambitsOf(std::string_view product);

// The six tiers, each with its price under `priceKey`.
base::Json productList(std::string_view bundleId, std::string_view priceKey);

}  // namespace server
