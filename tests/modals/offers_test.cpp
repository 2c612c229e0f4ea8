/*
 * Checks how offersOf turns product entries into offers: the number found in the title gives both
 * the amount shown and the place in the order.
 */
#include "modals/shop/offers.h"

#include <gmock/gmock.h>

namespace uix {
namespace {

TEST(Offers, ComeLargestFirstWithTheirAmountsGrouped) {
  std::vector<std::string> rows;
  // For c the 25000 counts, not the 20%. Equal amounts, b and e, keep their order, and a title
  // without a number comes last with its text as the amount.
  for (const Offer& offer : offersOf({{"a", "A heap", "", "$1"},
                                      {"b", "500 Brambits", "1,09 €", "$1"},
                                      {"c", "Chest of 25000 (20% more)", "", "$9"},
                                      {"d", "1152000", "", "$99"},
                                      {"e", "500", "", "$2"},
                                      {"f", "1200", "", "$3"},
                                      {"g", "144000", "", "$50"}})) {
    rows.push_back(offer.productIdentifier + " " + offer.amount + " " + offer.price);
  }
  EXPECT_THAT(rows, testing::ElementsAre("d 1152000 $99", "g 144,000 $50", "c 25,000 $9", "f 1,200 $3", "b 500 1,09 €",
                                         "e 500 $2", "a A heap $1"));
}

}  // namespace
}  // namespace uix
