/*
 * Runs several clients against a live server in one World, so that requests, the live channel and
 * the stored results are tested together. Signing up alice and bob is part of building the
 * fixture. Actions finish only as the world advances, so a test advances by a fixed time or until
 * a condition holds before it reads any state. Tests can also stop the server or decide the fate
 * of each request.
 */
#include "services/fixture.h"
#include "support/world/world.h"

namespace services {
namespace {

using support::Client;
using support::Fate;

// Against the real server. Both players stay in the tutorial, where no screen polls or listens.
struct ServerTest : testing::Test {
  // The world must be declared before the clients, because registered uses it while they are
  // initialised.
  support::World world;
  Client& alice = registered("alice");
  Client& bob = registered("bob");

  Client& registered(const std::string& name) {
    Client& client = world.newClient({.edition = core::Edition::Free});
    client.services().signIn.signUp(name, "secret");
    world.advanceUntil([&] { return client.isOn(core::scene::kTutorial); });
    return client;
  }

  // The message itself is not read; each one only triggers a poll, which fetches what has changed.
  void pollOnEveryMessage(Client& client) {
    client.services().live.connectLiveChannel(
        {[&client](const ChannelMessage&) { client.services().poll.pullData(); }});
    world.advance(200ms);
  }

  static std::vector<core::InvitationRecord> invitationsOf(Client& client) {
    return client.services().db.GetInvitations(client.user().id);
  }

  core::GameRecord startMatch() {
    alice.services().invitations.ChallengeRandom({});
    bob.services().invitations.ChallengeRandom({});
    world.advance(200ms);
    // Alice asked first, when no opponent was waiting, so she polls to learn of the match that
    // Bob's request completed.
    alice.services().poll.pullData();
    world.advance(200ms);
    return alice.services().db.GetTabledGames(alice.user().id)[0].at(0);
  }
};

TEST_F(ServerTest, TheLiveChannelDeliversAfterARestart) {
  pollOnEveryMessage(bob);
  world.advance(60s);
  world.stopServer();
  // The server is away for 45 seconds, so Bob's client has to reconnect by itself and then deliver
  // the invitation within two seconds.
  world.advance(45s);
  world.startServer();
  alice.services().invitations.ChallengePlayer(bob.user().id, {});
  world.advanceUntil([&] { return !invitationsOf(bob).empty(); }, 2s);

  // A second change shows that the channel goes on delivering after its first message.
  alice.services().invitations.revoke(invitationsOf(bob)[0].id, {});
  world.advanceUntil([&] { return invitationsOf(bob).empty(); }, 1s);
}

TEST_F(ServerTest, AClientThatBeganListeningWhileTheServerWasDownCatchesUp) {
  // The invitation is made before Bob listens and nothing is sent after the restart, so only
  // catching up on connecting can bring it to him.
  alice.services().invitations.ChallengePlayer(bob.user().id, {});
  world.advance(200ms);
  world.stopServer();
  pollOnEveryMessage(bob);
  world.startServer();
  world.advanceUntil([&] { return !invitationsOf(bob).empty(); }, 2s);
}

TEST_F(ServerTest, LostRepliesSpendOneLifeAndPostOneTurn) {
  const core::GameRecord game = startMatch();
  const int lives = alice.user().inventory.lives;
  world.network = [sent = 0](const platform::HttpRequest& request) mutable {
    // A request without headers always gets through and is not counted. Of the others, the first
    // and second lose their replies and the third is answered, which is within the five attempts
    // of a managed request.
    return Fate{request.headers.empty() || ++sent % 3 == 0 ? Fate::Loss::None : Fate::Loss::Reply};
  };

  std::optional<TurnReply> turn;
  alice.services().matches.startRound(game, [&](const RoundStart& start) {
    EXPECT_EQ(start.outcome, RoundStart::Outcome::Started);
    alice.services().matches.postTurn(game, {.result = 400, .removed = 16, .time_used = "1:00"}, {},
                                      {[&](const TurnReply& reply) { turn = reply; }});
  });
  world.advanceUntil([&] { return turn.has_value(); });
  // The server may have handled the start and the turn more than once, yet one life is gone and
  // one round is recorded.
  EXPECT_EQ(alice.user().inventory.lives, lives - 1);
  EXPECT_THAT(turn->game.my_rounds, ElementsAre(testing::Field(&core::RoundResult::result, 400)));
  EXPECT_THAT(turn->game.tiles, testing::Not(IsEmpty()));
}

TEST_F(ServerTest, AnUploadedPictureReachesTheOtherPlayerUntilItIsRemoved) {
  const auto changePicture = [&](const ProfileChange& change) {
    bool settled = false;
    alice.services().profile.update(change, [&] { settled = true; });
    // Both conditions are needed, since the callback alone does not show that the indicator has
    // ended.
    world.advanceUntil([&] { return settled && !alice.device.native.indicatorShown; });
  };
  const auto seesPicture = [&](Client& client) {
    // Empty means that no answer has come yet, which differs from an answer that there is no
    // picture.
    std::optional<bool> found;
    client.services().s3Helper.GetImage(alice.user().id, [&](const auto& picture) { found = picture.has_value(); });
    world.advanceUntil([&] { return found.has_value(); });
    return *found;
  };
  const auto file = alice.device.system.directories().temporary / "avatar.jpg";
  base::writeFile(file, support::fakeJpeg("alice"));

  changePicture({.picture = file});
  EXPECT_TRUE(seesPicture(bob));
  EXPECT_TRUE(seesPicture(alice));
  changePicture({.removePicture = true});
  // Only Alice is asked again, because a downloaded picture is kept for twelve hours and Bob may
  // still hold his copy.
  EXPECT_FALSE(seesPicture(alice));
}

TEST_F(ServerTest, TheRewardsAndAStorePurchaseAreCredited) {
  Client& ada = world.newClient();
  // The social name has to be set before the login that uses it.
  ada.useSocialName("Ada Pebble");
  ada.services().signIn.loginSocial();
  world.advanceUntil([&] { return ada.isOn(core::scene::kTutorial); });
  const int brambits = ada.user().inventory.brambits;

  ada.services().stock.redeemInvitations({});
  ada.services().iap.initialize();
  ada.services().iap.purchase({ada.ui().config.bundle_id + ".tier2"}, {});
  world.advance(2s);
  // The reward and the purchase must both be credited within the two seconds, together 1700
  // brambits.
  EXPECT_EQ(ada.user().inventory.brambits, brambits + 500 + 1200);
  EXPECT_FALSE(ada.services().stock.canRedeemInvitations());
  EXPECT_THAT(ada.device.store.unfinished, IsEmpty());
}

}  // namespace
}  // namespace services
