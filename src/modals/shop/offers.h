#pragma once

#include <string>
#include <vector>

#include "platform/store.h"

namespace uix {

// A product of the store as its row shows it.
struct Offer {
  std::string productIdentifier;
  std::string amount;
  std::string price;
};

// The amount is the first number in a product's title, and the largest comes first. A product without one shows its
// title and comes last. Equal amounts keep the store's order.
std::vector<Offer> offersOf(std::vector<platform::ProductRecord> products);

}  // namespace uix
