/*
 * Turns the store's products into rows for the shop. offersOf sorts its own copy by the number
 * found in each title, then builds one Offer per product from the same digits, so order and shown
 * amount agree.
 */
#include "modals/shop/offers.h"

#include <algorithm>

#include "base/text.h"

namespace uix {
namespace {

std::string firstDigitsOf(const std::string& title) {
  constexpr const char* kDigits = "0123456789";
  const std::size_t first = title.find_first_of(kDigits);
  if (first == std::string::npos) return {};
  return title.substr(first, title.find_first_not_of(kDigits, first) - first);
}

std::int64_t sortKeyOf(const platform::ProductRecord& product) {
  return base::parseInteger(firstDigitsOf(product.title)).value_or(-1);
}

std::string amountOf(const platform::ProductRecord& product) {
  std::string digits = firstDigitsOf(product.title);
  if (digits.empty()) return product.title;
  // Only four to six digits get a comma, three places from the end: 1500 becomes 1,500 and 25000
  // becomes 25,000, while 500 stays as it is.
  if (digits.size() >= 4 && digits.size() <= 6) digits.insert(digits.size() - 3, 1, ',');
  return digits;
}

}  // namespace

std::vector<Offer> offersOf(std::vector<platform::ProductRecord> products) {
  std::ranges::stable_sort(products, std::greater(), sortKeyOf);
  std::vector<Offer> offers;
  offers.reserve(products.size());
  for (const platform::ProductRecord& product : products) {
    const std::string& price = product.localizedPrice.empty() ? product.price : product.localizedPrice;
    offers.push_back({product.productIdentifier, amountOf(product), price});
  }
  return offers;
}

}  // namespace uix
