/*
 * Drives polling and the live channel through the Phone fixture, whose HTTP is scripted: a test
 * lets the services send a request, then answers or fails it by a part of its URL. Stored matches,
 * invitations and the user are then read back from the database and session, while the fixtures
 * collect what the callbacks hear. Time moves only by advance(), so waits and retries happen at
 * chosen moments. Requests stay open until answered, which lets a test slip other events in
 * between.
 */
#include <nlohmann/json.hpp>

#include "services/fixture.h"

namespace services {
namespace {

struct PollTest : testing::Test, Phone {
  std::vector<PollChanges> heard;

  PollTest() {
    services.poll.pollCallback = [this](const PollChanges& changes) { heard.push_back(changes); };
  }
};

TEST_F(PollTest, StoresItsReplyAndSaysWhatChanged) {
  poll(R"({"games":[{"id":1},{"id":2}],"invitations":[{"id":5}],"experience":70})");
  // The first reply has experience but no inventory, and the user's record stays at 0. The second
  // has both, and 70 is stored.
  EXPECT_EQ(user().experience, 0);

  ui().state.current_game = services.db.GetGame("u1", "2");
  poll(R"({"deleted":[1],"games":[{"id":2,"moves":4,"status":1}],"invitations":[],"inventory":{},"experience":70})");
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "2*4");
  EXPECT_THAT(services.db.GetInvitations("u1"), IsEmpty());
  EXPECT_EQ(services.db.GetCurrentUser()->experience, 70);
  // The poll brought status 1 for match 2, but the record held by the screen keeps the status it
  // was read with.
  EXPECT_EQ(ui().state.current_game->status, 0);
  EXPECT_THAT(heard.back(), testing::FieldsAre(Texts{"1"}, Texts{"2"}, true, true));
}

TEST_F(PollTest, OneIsInFlightAtATimeAndOnlyAGoodReplyIsHeard) {
  services.poll.pullData();
  poll(R"({"error":"no","games":[{"id":1}]})");
  poll("<html>");
  services.poll.pullUnlessRecent();
  // The first poll() answers the request already open and the second sends its own, which makes
  // two. The last pull adds none, as even a bad reply counts as recent.
  EXPECT_EQ(http.sent.size(), 2);

  advance(6s);
  services.poll.pullUnlessRecent();
  reply("games_and", R"({"maintenance":true})");
  EXPECT_EQ(scene(), core::scene::kMaintenance);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PollTest, NewsDuringAPollIsAskedForOnceAfterIt) {
  services.poll.pullData();
  services.poll.pullNews();
  services.poll.pullNews();
  // News asked for during a poll is only remembered. Both calls together lead to one more request,
  // sent even though the open one fails, so the total ends at 2.
  EXPECT_EQ(http.sent.size(), 1);
  http.fail("games_and");
  reply("games_and", R"({"games":[{"id":1,"moves":2}]})");
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "1*2");
  EXPECT_EQ(http.sent.size(), 2);
}

TEST_F(PollTest, AnOvertakenReplyUndoesNothingAndIsAskedForAgain) {
  poll(R"({"games":[{"id":1}],"invitations":[{"id":5}]})");
  // Each of these changes a different part of the store while a poll is open: a match, an
  // invitation, the user's stock. Any one must make the poll's reply outdated as a whole.
  const std::function<void()> otherReplies[] = {
      [&] { services.db.UpdateGame(*base::parseJson(R"({"id":1,"moves":2})"), "u1"); },
      [&] { services.db.DeleteInvitation("5"); },
      [&] { services.session.edit([](core::UserRecord& user) { user.inventory.brambits = 80; }); },
  };
  services.poll.pullData();
  for (const auto& storeOtherReply : otherReplies) {
    storeOtherReply();
    // This reply is older than what was just stored, so it is dropped and a new request goes out,
    // which the next turn of the loop answers. Three are dropped, and the fourth reply, "{}", ends
    // the chain.
    reply("games_and", R"({"games":[{"id":1,"moves":1}],"invitations":[{"id":5}],"inventory":{"brambits":100}})");
  }
  reply("games_and", "{}");
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "1*2");
  EXPECT_THAT(services.db.GetInvitations("u1"), IsEmpty());
  EXPECT_EQ(user().inventory.brambits, 80);
}

TEST_F(PollTest, AResetDropsTheReplyInFlightAndKeepsTheUser) {
  poll(R"({"games":[{"id":1},{"id":2}]})");
  services.poll.pullData();
  services.account.restore();
  advance(250ms);
  EXPECT_TRUE(ui().state.was_restore);
  EXPECT_EQ(services.db.GetCurrentUser()->key, "secret");

  services.poll.pullData();
  // The cache was emptied, so the new request names no matches.
  EXPECT_EQ(base::Form::parse(http.sent.back().body).get("games"), "");
  // This answers the request from before the reset, so match 2 never appears and the wait goes on
  // until the second reply is in.
  reply("games_and", R"({"games":[{"id":2,"moves":9}]})");
  EXPECT_TRUE(isWaiting());
  reply("games_and", R"({"games":[{"id":1}]})");
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "1*0");
  EXPECT_FALSE(isWaiting());
}

struct LiveTest : testing::Test, Phone {
  Texts heard;
  int losses = 0;

  LiveTest() { connect(); }

  void connect() {
    services.live.connectLiveChannel(
        {[this](const ChannelMessage& message) { heard.push_back(message.message); }, [this] { ++losses; }});
  }

  void publish(const std::string& messages) { reply("subscribe", R"({"cursor":"c1","messages":[)" + messages + "]}"); }
  std::string cursor() const { return base::Form::parse(http.sentTo("subscribe").back().body).get("cursor").value(); }

  // One round is a failed subscribe, a failed time request sent after it, and the second that
  // passes before subscribing again.
  void failTimes(int count) {
    for (int i = 0; i < count; ++i) {
      http.fail("subscribe");
      http.fail("time");
      advance(1s);
    }
  }
};

TEST_F(LiveTest, DropsRepeatsAmongTheLastFiftyAndStoresChatAsUnread) {
  poll(R"({"games":[{"id":7}]})");
  const std::string chat = R"({"pub_id":"a","type":"chat","game_id":7,"message":"hi"})";
  publish(chat + "," + chat + R"(,{"message":"x"},{"message":"x"})");
  EXPECT_THAT(heard, ElementsAre("", "hi", "x", "x")) << "the first cursor brings an update for what came before it";
  EXPECT_EQ(services.db.GetGame("u1", "7")->unread_messages, 1);

  // Fifty newer ids push "a" out of the memory of recent messages, so the same chat is heard once
  // more.
  for (int id = 0; id < 50; ++id) publish(fmt::format(R"({{"pub_id":{}}})", id));
  publish(chat);
  EXPECT_EQ(heard.back(), "hi");
}

TEST_F(LiveTest, ThirtyErrorsInARowRebuildTheChannel) {
  publish("");
  failTimes(29);
  publish("{}");
  failTimes(29);
  // A subscribe that fails while the time request succeeds adds nothing to the 29 errors, but does
  // not clear them either: one more full round makes 30. Only the message published above started
  // the count anew, or 29 + 29 would have been too many.
  http.fail("subscribe");
  reply("time", R"({"time":1})");
  advance(1s);
  EXPECT_EQ(losses, 0);
  failTimes(1);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(cursor(), "c1");
  http.fail("subscribe");
  // After the failure a time request comes first. A subscribe left over from the old channel would
  // still be open here.
  EXPECT_FALSE(http.isOpen("subscribe"));
}

TEST_F(LiveTest, TheCursorLastsFromScreenToScreenButNotFromUserToUser) {
  publish("");
  services.live.unsubscribe();
  EXPECT_FALSE(http.isOpen("subscribe"));
  connect();
  EXPECT_EQ(cursor(), "c1");
  signInAs("u2");
  connect();
  EXPECT_EQ(cursor(), "");
}

}  // namespace
}  // namespace services
