/*
 * Tests how the whole app starts, suspends and resumes, with simulated clients in a
 * support::World. Several tests change a client's settings or stored user and then call relaunch()
 * to see what the next start makes of them. Time is moved forward by hand, and results are read
 * from the simulated device, such as its sent requests and scheduled notifications.
 */
#include <gmock/gmock.h>

#include "services/services.h"
#include "support/world/world.h"

namespace app {
namespace {

using support::Client;
using support::DeviceKind;
using testing::HasSubstr;
using testing::Not;

class Launch : public testing::Test {
 protected:
  Client& signedInClient(support::Setup setup = {}) {
    Client& client = world.newClient(std::move(setup));
    client.services().session.signIn({.id = "u1", .user_name = "alice", .key = "key"});
    // With the server stopped before the relaunch, the app has to start from what the client has
    // stored.
    world.stopServer();
    relaunch(client);
    return client;
  }

  void relaunch(Client& client, platform::LaunchOptions options = {}) {
    client.quit();
    client.launch(options);
    world.advance(500ms);
  }

  static std::string storedUnlocks(Client& client) { return client.services().achievements.GetStoredUnlocks(0); }

  support::World world;
};

TEST_F(Launch, OpensTheSignInChoiceOrTheStoredUsersGames) {
  Client& stranger = world.newClient();
  EXPECT_TRUE(stranger.isOn("menu-login-select"));
  EXPECT_EQ(stranger.device.analytics.startedWith, stranger.ui().config.analytics_key);
  EXPECT_TRUE(signedInClient().isOn("menu-games"));
}

TEST_F(Launch, HidesTheStatusBarOnlyWhereAndroidIsToldTo) {
  EXPECT_EQ(world.newClient().device.system.statusBar, platform::StatusBar::Dark);
  Client& android = world.newClient({.device = DeviceKind::Android});
  EXPECT_EQ(android.device.system.statusBar, platform::StatusBar::Hidden);

  android.ui().settings.statusbar = 1;
  // The relaunched app takes the setting from storage, so it has to be written first.
  android.ui().settings.write();
  relaunch(android);
  EXPECT_EQ(android.device.system.statusBar, platform::StatusBar::Dark);
  EXPECT_EQ(android.ui().device.statusBarHeight, 22);
}

TEST_F(Launch, TheTwentyFifthIsRelentless) {
  Client& client = world.newClient();
  // Counting on from 23, the first relaunch is the 24th and unlocks nothing; the second is the
  // 25th.
  client.ui().settings.relentless = 23;
  client.ui().settings.write();
  relaunch(client);
  EXPECT_EQ(storedUnlocks(client), "");
  relaunch(client);
  EXPECT_EQ(storedUnlocks(client), "grp.BA.Relentless,");
}

TEST_F(Launch, RemindersAreSetByATappedReminderAndByThePaidEditionsSuspend) {
  Client& stranger = world.newClient();
  stranger.suspend();
  EXPECT_EQ(stranger.device.notifications.scheduled.size(), 0U);
  // Nobody has signed in on this client, so the reminders come from the tapped notification alone.
  relaunch(stranger, {.fromLocalNotification = true});
  EXPECT_EQ(stranger.device.notifications.scheduled.size(), 16U);

  for (const auto edition : {core::Edition::Paid, core::Edition::Free}) {
    // signedInClient() stops the server, so each round starts it again.
    world.startServer();
    Client& client = signedInClient({.edition = edition});
    client.device.notifications.badge = 3;
    client.suspend();
    EXPECT_EQ(client.device.notifications.scheduled.size(), edition == core::Edition::Paid ? 16U : 0U);
    EXPECT_EQ(client.device.notifications.badge, 0);
  }
}

TEST_F(Launch, TenMinutesCountOnlyInOneGo) {
  Client& client = world.newClient({.device = DeviceKind::Android});
  client.app().advance(9min);
  // The pause breaks the run: 18 minutes in total unlock nothing, but one more minute makes 10
  // since the resume.
  client.suspend();
  client.resume();
  client.app().advance(9min);
  EXPECT_THAT(storedUnlocks(client), Not(HasSubstr("Time.What")));
  client.app().advance(1min);
  EXPECT_THAT(storedUnlocks(client), HasSubstr("grp.BA.Time.What"));
}

TEST_F(Launch, AResumeOnTheGamesListPollsAQuarterOfASecondLater) {
  Client& client = signedInClient();
  world.advance(1s);
  client.suspend();
  // Drops the requests sent so far, so that the counts below cover only the time after the resume,
  // with the poll due at 240 + 10 = 250 ms.
  client.device.http.sent.clear();
  client.resume();
  world.advance(240ms);
  EXPECT_EQ(client.device.http.sentTo("games_and_invitations").size(), 0U);
  world.advance(10ms);
  EXPECT_EQ(client.device.http.sentTo("games_and_invitations").size(), 1U);
}

TEST_F(Launch, APushTokenIsSentOnceEach) {
  Client& client = signedInClient({.device = DeviceKind::Android});
  for (const char* token : {"abc", "abc", "def"}) client.app().onNotification(token);
  // A missing token sends nothing, so two requests remain, for "abc" and "def".
  client.app().onNotification(std::nullopt);

  const auto sent = client.device.http.sentTo("users/save_token");
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_THAT(sent[1].body, testing::StartsWith("user_id=u1&device_token=def&device_type=android&mode=1&signature="));
}

TEST_F(Launch, TheBackKeyIsThePlatformsWhereNoScreenWantsIt) {
  Client& client = signedInClient({.device = DeviceKind::Android});
  // On the games list the app takes the key and asks the system to exit; on the error scene
  // pressBack() returns false.
  EXPECT_TRUE(client.pressBack());
  EXPECT_TRUE(client.device.system.exitRequested);

  client.context().scenes.gotoScene("error");
  world.advance(500ms);
  EXPECT_FALSE(client.pressBack());
}

}  // namespace
}  // namespace app
