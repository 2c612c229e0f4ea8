/*
 * Buys, redeems and spends through the shop dialog and compares the player's stock with exact
 * sums. Tests with two devices on one account, lost messages or a relaunch check that nothing is
 * credited twice or lost. The sums start from a new account, which has 5 lives and 100 Brambits.
 */
#include "journeys/rivals.h"

namespace journeys {
namespace {

// The rows of the paid edition's first tab.
enum Tool { kAddTiles, kFreeMove, kBomb, kShuffle, kMoreTime };

void openShop(Client& player, std::string_view tab = "Tools") {
  tapAndWait(player, "TOOLS");
  tapAndWait(player, tab);
}

// The row counts the stepper pictures on the open tab, which is why the Tool values can be passed
// here.
void addToCart(Client& player, std::size_t row, int quantity) {
  for (int i = 0; i < quantity; ++i) press(player, "modals/stepper_plus", row);
}

// A new account's stock, with the lives, Brambits and bombs given.
core::Inventory stockWith(int lives, int brambits, int bombs = 2) {
  return {.lives = lives, .brambits = brambits, .bombs = bombs, .shuffles = 3, .swaps = 4, .rows = 4, .times = 1};
}

void relaunch(Client& player) {
  player.quit();
  player.launch();
  waitFor(player, scene::kGames);
  // Leaves time for work that follows the launch, such as crediting a purchase left unfinished.
  player.advance(1s);
}

TEST(Shop, SellsToolsThatARoundUsesUp) {
  // The bindings name the members of one Rivals object that is built in place, so alice and bob
  // still refer to clients of this same world.
  auto [world, alice, bob] = Rivals();
  openShop(alice);
  EXPECT_FALSE(alice.seesPicture("modals/heart_icon"));
  alice.tap("OK!");
  waitToSee(alice, "Nothing added to the cart...");

  addToCart(alice, kShuffle, 2);
  addToCart(alice, kMoreTime, 1);
  addToCart(alice, kBomb, 1);
  press(alice, "modals/stepper_minus", kBomb);
  // Two Shuffles at 5 and one More Time at 10 make 20; the bomb was taken out again. That leaves
  // 80 of the 100 Brambits.
  EXPECT_TRUE(alice.sees("Total: 20"));
  tapAndWait(alice, "OK!");
  EXPECT_EQ(
      stockOf(alice),
      (core::Inventory{.lives = 5, .brambits = 80, .bombs = 2, .shuffles = 5, .swaps = 4, .rows = 4, .times = 2}));
  EXPECT_TRUE(alice.sees("5 0 x5 0 2 0 x10 0 Total: 0")) << "stock, quantity, price and cost of the last two rows";
  press(alice, "modals/close_btn");
  EXPECT_TRUE(alice.sees("Brambits 80"));

  beginRound(alice);
  for (const char* tool : {"More Time", "More Time", "Shuffle"}) tapAndWait(alice, tool);
  quitRound(alice);
  EXPECT_EQ(stockOf(alice).shuffles, 4);
  EXPECT_EQ(stockOf(alice).times, 1) << "a round takes More Time once";
}

TEST(Shop, RefusesACartThatIsTooDearOrStale) {
  World world;
  Client& phone = registered(world, "Alice");
  Client& tablet = secondDevice(world, "Alice", {.device = DeviceKind::Tablet});
  openShop(phone);
  // Eleven at 10 each cost 110, just over the 100 in stock.
  addToCart(phone, kMoreTime, 11);
  phone.tap("OK!");
  waitToSee(phone, "You don't have enough Brambits.");
  EXPECT_EQ(stockOf(phone), stockWith(5, 100));

  addToCart(phone, kBomb, 3);
  openShop(tablet);
  addToCart(tablet, kBomb, 1);
  tapAndWait(tablet, "OK!");
  phone.tap("OK!");
  waitToSee(phone, "Your items have changed");
  EXPECT_EQ(stockOf(phone), stockWith(5, 95, 3));

  // Each refusal has emptied the cart, so it holds these three bombs alone: 95 - 15 = 80 Brambits
  // and 3 + 3 = 6 bombs. With the three refused ones still in it, 65 and 9 would be left.
  addToCart(phone, kBomb, 3);
  tapAndWait(phone, "OK!");
  EXPECT_EQ(stockOf(phone), stockWith(5, 80, 6));
}

TEST(Shop, GivesEachRewardOnceWhicheverDeviceAsks) {
  World world;
  Client& phone = registered(world, "Alice", kFree);
  Client& tablet = secondDevice(world, "Alice", kFree);
  const std::string socialId = phone.useSocialName("Ada Pebble");
  tablet.useSocialName("Ada Pebble");
  const auto redeemAll = [](Client& player) {
    for (std::size_t row = 0; row < 3; ++row) {
      player.tap("Redeem!", row);
      player.advance(500ms);
    }
  };
  openShop(phone, "FREE Stuff");
  openShop(tablet, "FREE Stuff");

  redeemAll(phone);
  answerAlert(phone, "OK!");
  EXPECT_EQ(stockOf(phone), stockWith(10, 600));
  // The first round brought 5 lives and 500 Brambits. The remaining 250 come only after the page
  // that the app opened has been posted to, which makes 850.
  world.post(phone.device.system.openedUrls.at(0), base::Form().add("id", socialId));
  redeemAll(phone);
  EXPECT_TRUE(phone.sees("Lives 10 Brambits 850"));

  redeemAll(tablet);
  EXPECT_EQ(stockOf(tablet), stockWith(10, 850));

  relaunch(phone);
  openShop(phone, "FREE Stuff");
  redeemAll(phone);
  EXPECT_EQ(phone.device.http.sentTo("purchases/free_").size(), 3);
}

TEST(Shop, CreditsAPurchaseAndNotACancelledOne) {
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Android}) {
    World world;
    Client& alice = registered(world, "Alice", {.device = kind});
    openShop(alice, "Buy Brambits");

    alice.device.store.outcome = platform::Transaction::State::Cancelled;
    tapAndWait(alice, "30,000");
    EXPECT_EQ(stockOf(alice).brambits, 100);

    alice.device.store.outcome = platform::Transaction::State::Purchased;
    tapAndWait(alice, "6,500");
    EXPECT_TRUE(alice.sees("Brambits 6600"));
    EXPECT_TRUE(alice.device.store.unfinished.empty());
  }
}

TEST(Shop, CreditsAPurchaseOnceWhenTheAppIsKilledAfterThePayment) {
  // With the request lost the server knows nothing of the purchase; with the reply lost it may
  // have credited it already. The relaunch must reach 100 + 2500 = 2600 in both cases, never 5100.
  for (const Fate::Loss loss : {Fate::Loss::Request, Fate::Loss::Reply}) {
    World world;
    Client& alice = registered(world, "Alice");
    openShop(alice, "Buy Brambits");
    disturb(world, "purchases/brambits", {.loss = loss});
    tapAndWait(alice, "2,500");
    ASSERT_EQ(alice.device.store.unfinished.size(), 1);

    disturb(world, "purchases/brambits", {});
    relaunch(alice);
    EXPECT_TRUE(alice.sees("Brambits 2600"));
    EXPECT_TRUE(alice.device.store.unfinished.empty());
  }
}

TEST(Shop, GivesFiveLivesADayToAPlayerWhoHasRunOut) {
  auto [world, alice, bob] = Rivals(kFree);
  // Each round costs one of the five lives. Bob's resignation ends the match, so that both can
  // leave it and start another.
  for (int round = 1; round <= 5; ++round) {
    playRound(alice);
    resign(bob);
    leaveMatch(alice);
    leaveMatch(bob);
    startMatch(alice, bob);
    openMatch(alice, "Bobby");
    openMatch(bob, "Alice");
  }
  alice.tap("START GAME");
  EXPECT_THAT(answerAlert(alice), testing::HasSubstr("out of lives"));
  EXPECT_TRUE(alice.sees("Lives 0"));

  const auto claimLives = [](Client& player) {
    openShop(player, "FREE Stuff");
    tapAndWait(player, "Redeem!");
    press(player, "modals/close_btn");
    return stockOf(player).lives;
  };
  EXPECT_EQ(claimLives(alice), 5);
  playRound(alice);
  // The claim left 5 lives and the round took one. After 23 hours a claim adds nothing; the 24th
  // hour makes it 4 + 5 = 9.
  world.skip(23h);
  EXPECT_EQ(claimLives(alice), 4);
  world.skip(1h);
  EXPECT_EQ(claimLives(alice), 9);
}

}  // namespace
}  // namespace journeys
