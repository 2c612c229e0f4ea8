/*
 * Follows a player's stock through purchases, daily gifts, paid solo rounds and store receipts.
 * Most checks compare the inventory in a reply with amounts worked out from a new account's 5
 * lives and 100 Brambits. Refusals must leave the stock as it was, and restarts show that a spent
 * receipt stays spent.
 */
#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::ElementsAre;

class Stock : public World {
 protected:
  // Sends the whole stock the player wants to end up with, not just the additions: the current
  // stock with `wanted` laid over it. The price is the client's claim, which the server checks.
  Json buy(const Json& wanted, int price) {
    Json cart = stockOf(bob);
    cart.update(wanted);
    return post(bob, "purchases/inventory", {{"inventory", cart.dump()}, {"brambits_used", std::to_string(price)}});
  }

  Json credit(const Player& player, const std::string& product, const std::string& receipt) {
    return post(player, "purchases/brambits", {{"state", "purchased"}, {"product", product}, {"receipt", receipt}});
  }

  std::string receiptFor(const std::string& product) {
    return post("sandbox/store/purchase", {{"product", product}}).at("receipt");
  }

  Player bob = signUp("Bob", Edition::Free);
};

TEST_F(Stock, SellsTheDifferenceToTheCart) {
  // 100 Brambits less the price of 45 leave 55; the 9999 in the cart is ignored.
  const Json stock = buy({{"lives", 6}, {"rows", 5}, {"times", 3}, {"brambits", 9999}}, 45)["inventory"];
  EXPECT_EQ(stock, R"({"lives":6,"brambits":55,"bombs":2,"shuffles":3,"swaps":4,"rows":5,"times":3})"_json);

  // Bob has 55 Brambits and 2 bombs, at 5 each. Having 14 would cost 60, more than he has; having
  // 4 costs 10, not 5. In the third cart 5 is right for one bomb, but rows would drop to 0. The
  // cost of the last cart does not fit in 64 bits.
  const std::pair<Json, int> refused[] = {
      {{{"bombs", 14}}, 60},             // Cannot be paid.
      {{{"bombs", 4}}, 5},               // Mispriced.
      {{{"rows", 0}, {"bombs", 3}}, 5},  // Sells something back.
      {{{"bombs", 1.5}}, 5},
      {{{"bombs", 1LL << 62}}, 0},
  };
  for (const auto& [wanted, price] : refused) {
    const Json reply = buy(wanted, price);
    EXPECT_TRUE(isRefusal(reply));
    // A refusal still reports the stock, so the client can correct what it shows.
    EXPECT_EQ(reply["inventory"], stock) << wanted;
  }
  EXPECT_EQ(stockOf(bob), stock);
}

TEST_F(Stock, GivesTheDailyLivesOnceInADayAndTheLikeRewardOnce) {
  EXPECT_EQ(post(bob, "purchases/free_lives")["lives_awarded_at"], epochSeconds(now));
  // One second short of a full day.
  advance(86399s);
  EXPECT_TRUE(isRefusal(post(bob, "purchases/free_lives")));
  advance(1s);
  // 5 lives at the start and 5 for each of the two gifts.
  EXPECT_EQ(post(bob, "purchases/free_lives")["inventory"]["lives"], 15);

  for (int i = 0; i < 2; ++i) {
    const Json reply = post(bob, "purchases/free_brambits", {{"type", "facebook_like"}});
    // 100 and a reward of 250. The second claim gets the same answer and adds nothing.
    EXPECT_EQ(reply["inventory"]["brambits"], 350);
    EXPECT_THAT(reply["redeems"], ElementsAre("facebook_like"));
  }
}

TEST_F(Stock, ChargesFromTheTwelfthSoloRound) {
  for (int i = 0; i < 11; ++i) EXPECT_EQ(post(bob, "users/solo_round")["inventory"]["brambits"], 100);
  EXPECT_EQ(post(bob, "users/solo_round")["inventory"]["brambits"], 90);
  // 17 more bombs at 5 each cost 85 of the 90 Brambits. The 5 left do not pay for a round at 10,
  // and the refused round is not counted.
  buy({{"bombs", 19}}, 85);
  const Json refusal = post(bob, "users/solo_round");
  EXPECT_TRUE(isRefusal(refusal));
  EXPECT_EQ(refusal["solo_rounds"], 12);
}

TEST_F(Stock, CreditsAReceiptOnceWhoeverSendsIt) {
  const std::string product =
      Json::parse(get("sandbox/store/products?bundle_id=org.x").body).at(1)["productIdentifier"];
  const std::string receipt = receiptFor(product);
  EXPECT_TRUE(isRefusal(credit(bob, "org.x.tier6", receipt)));
  // A receipt altered by one character is as worthless as one for another product or an empty one.
  EXPECT_TRUE(isRefusal(credit(bob, product, 'f' + receipt)));
  EXPECT_TRUE(isRefusal(credit(bob, product, "")));
  for (int i = 0; i < 2; ++i) {
    // The receipt is credited before the second restart, so the server must know it from the
    // database.
    restart();
    // 100 and the 1200 bought, the same after the second try. Eve, sending this receipt later,
    // keeps just her own 100.
    EXPECT_EQ(credit(bob, product, receipt)["inventory"]["brambits"], 1300);
  }
  EXPECT_EQ(credit(signUp("Eve"), product, receipt)["inventory"]["brambits"], 100);
}

TEST_F(Stock, GrantsNothingWithoutAStoreOrASocialNetwork) {
  // The receipt and the login are obtained while the sandbox is still there, so they are genuine
  // and are refused only because nothing can confirm them any more.
  const std::string receipt = receiptFor("org.x.tier1");
  const Json login = post("sandbox/social/login", {{"app_id", "200000000000001"}, {"name", "Ada Pebble"}});
  options.sandbox = false;
  restart();
  EXPECT_TRUE(isRefusal(credit(bob, "org.x.tier1", receipt)));
  EXPECT_TRUE(isRefusal(post(bob, "purchases/free_brambits", {{"type", "facebook_like"}})));
  EXPECT_TRUE(isRefusal(post("facebook/connect", {{"id", login["id"]}, {"access_token", login["access_token"]}})));
  EXPECT_EQ(get("sandbox/page/").status, 404);
  EXPECT_FALSE(Json::parse(server->clientConfiguration()).contains("store_url"));
}

}  // namespace
}  // namespace server::test
