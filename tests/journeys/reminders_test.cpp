/*
 * Checks when local reminders are scheduled and dropped in each edition, by reading them from the
 * fake device and comparing their days ahead with one fixed list.
 */
#include <gmock/gmock.h>

#include "journeys/steps.h"

namespace journeys {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

void expectReminders(const Client& player, std::string_view words) {
  const auto& reminders = player.device.notifications.scheduled;
  std::vector<int> daysAhead;
  for (const auto& reminder : reminders) {
    // Rounding absorbs the little time between scheduling and this check: 23 h 59 min still counts
    // as 1 day.
    daysAhead.push_back(std::chrono::round<std::chrono::days>(reminder.due - player.device.clock.now()).count());
    EXPECT_THAT(reminder.alert, HasSubstr(words));
    EXPECT_EQ(reminder.badge, 1);
  }
  EXPECT_THAT(daysAhead, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 45, 60));
}

TEST(Reminders, StartAfreshAtEverySuspendOfThePaidEditionAndEndWithSigningOut) {
  World world;
  Client& alice = registered(world, "Alice");
  EXPECT_THAT(alice.device.notifications.scheduled, IsEmpty());

  alice.suspend();
  // Reminders kept from the first suspend would now lie three days nearer, the earliest at -2
  // days.
  world.skip(72h);
  alice.resume();
  alice.device.notifications.badge = 3;
  alice.suspend();
  expectReminders(alice, "Lot's of fun");

  alice.resume();
  signOut(alice);
  alice.suspend();
  EXPECT_THAT(alice.device.notifications.scheduled, IsEmpty());
}

TEST(Reminders, StartAtSignInAndWhenOneLaunchesTheFreeEdition) {
  World world;
  Client& alice = registered(world, "Alice", kFree);
  expectReminders(alice, "daily FREE lives");

  alice.quit();
  world.skip(72h);
  alice.launch({.fromLocalNotification = true});
  expectReminders(alice, "daily FREE lives");
}

}  // namespace
}  // namespace journeys
