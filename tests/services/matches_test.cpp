/*
 * Tests turns, round starts, resignations, invitations and solo rounds by sending them from a
 * Phone and answering as the server. MatchTest first polls to store game 7 and invitation 5, then
 * keeps the game as it was read at that moment. Later posts go on using that copy while the stored
 * row may change, which is how late and out-of-sync replies are brought about. The results of
 * postTurn land in accepted or refusal and stay there until overwritten.
 */
#include "services/fixture.h"

namespace services {
namespace {

struct MatchTest : testing::Test, Phone {
  core::GameRecord game;
  std::optional<TurnReply> accepted;
  std::string refusal;

  MatchTest() {
    poll(R"({"games":[{"id":7,"tiles":[{"position":1}]}],"invitations":[{"id":5}]})");
    game = services.db.GetGame("u1", "7").value();
  }

  void postTurn() {
    services.matches.postTurn(game, {}, {},
                              {[this](const TurnReply& reply) { accepted = reply; },
                               [this](const std::string& message) { refusal = message; }});
  }
};

TEST_F(MatchTest, AnAcceptedTurnIsStoredAndGoesToTheGameNetwork) {
  services.achievements.Init();
  // The server already lists Maxed, so storing it again adds nothing to send. The turn carries
  // only the two levels that come with 5000 experience.
  reply("statistics", R"({"achievements":["grp.BA.Maxed"]})");
  services.achievements.StoreUnlock(achievement::kMaxed);
  services.session.edit([](core::UserRecord& user) { user.experience = 5000; });
  postTurn();
  EXPECT_EQ(base::Form::parse(http.sent.back().body).get("achievements"), "grp.BA.L1,grp.BA.L2,");

  // The entry in my_rounds is itself JSON text inside a string. The reply names neither tiles nor
  // experience, so the one tile comes from the stored row and the 5000 stays.
  reply("turn", R"({"game":{"id":7,"my_rounds":["{\"result\":10000}"]},"inventory":{"brambits":3}})");
  EXPECT_EQ(accepted.value().game.tiles.size(), 1);
  EXPECT_EQ(accepted->experience, 5000);
  EXPECT_EQ(user().inventory.brambits, 3);
  EXPECT_THAT(device.gameNetwork.scores["grp.BLR1"], ElementsAre(10000));

  advance(20ms);
  // This list names grp.BA.L1 again, yet it must reach the game network only once. The check also
  // fixes the order of the unlocks.
  reply("statistics", R"({"experience":1000,"achievements":["grp.BA.Unbeatable","grp.BA.L1"]})");
  EXPECT_THAT(device.gameNetwork.unlocked,
              ElementsAre("grp.BA.Jackpot", "grp.BA.L1", "grp.BA.Maxed", "grp.BA.L2", "grp.BA.Unbeatable"));
}

TEST_F(MatchTest, ARefusedTurnStoresNothingAndALostRowIsTakenFromTheReply) {
  postTurn();
  // The refused reply carries moves of 9 and an inventory, but the postback list, written as
  // id*moves, still says 7*0 and the 100 brambits remain.
  reply("turn", R"({"out_of_sync":true,"error":"Late","game":{"id":7,"moves":9},"inventory":{}})");
  EXPECT_EQ(refusal, "Late");
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "7*0");
  EXPECT_EQ(user().inventory.brambits, 100);

  // Without a stored row there is nothing to merge with, so the game is built from the reply
  // alone.
  services.db.DeleteGame("7");
  postTurn();
  reply("turn", R"({"game":{"id":7,"moves":9}})");
  EXPECT_EQ(accepted.value().game.moves, 9);
}

TEST_F(MatchTest, ALateTurnReplyDoesNotUndoWhatAPollHasBrought) {
  postTurn();
  // The poll brings moves 5 and status 1 while the turn is open. The turn's reply, with moves 4,
  // is older, so the stored row wins and the listener gets status 1 as well.
  poll(R"({"games":[{"id":7,"moves":5,"status":1}]})");
  reply("turn", R"({"game":{"id":7,"moves":4,"status":0}})");
  EXPECT_EQ(accepted.value().game.status, 1);
  EXPECT_EQ(services.db.GetGamesPostbackList("u1"), "7*5");
}

TEST_F(MatchTest, ASecondTurnIsSentOnlyOnceTheFirstWasGivenUp) {
  postTurn();
  postTurn();
  services.matches.startRound(game, {});
  loseConnection("turn");
  postTurn();
  // These five are the attempts of the first turn. The turns posted while it was open or its alert
  // unanswered add none; after Cancel a new one makes six.
  EXPECT_EQ(http.sentTo("games/7").size(), 5);
  answer("Cancel");
  advance(20ms);
  postTurn();
  EXPECT_EQ(http.sentTo("games/7").size(), 6);
}

TEST_F(MatchTest, AStartReplyHasOneOfFourOutcomes) {
  using enum RoundStart::Outcome;
  // The flags decide the outcome even though an error text comes with them. An error alone, or a
  // body that is not JSON, counts as Failed.
  for (const auto& [body, outcome] : std::vector<std::pair<std::string, RoundStart::Outcome>>{
           {R"({"inventory":{}})", Started},
           {R"({"no_lives":1,"error":"e","inventory":{}})", NoLives},
           {R"({"out_of_sync":1,"error":"e","game":{"id":7}})", OutOfSync},
           {R"({"error":"e"})", Failed},
           {"<html>", Failed},
       }) {
    std::optional<RoundStart> start;
    services.matches.startRound(game, [&](const RoundStart& reply) { start = reply; });
    reply("round_started", body);
    EXPECT_EQ(start.value().outcome, outcome) << body;
  }
}

TEST_F(MatchTest, AResignationOutOfSyncDropsTheMatchAndPolls) {
  bool leaves = false;
  services.matches.resign(game, [&](const auto& resigned) { leaves = !resigned; });
  reply("resign", R"({"out_of_sync":true,"game":{"id":7}})");
  EXPECT_TRUE(leaves);
  EXPECT_THAT(notifications(), ElementsAre("!Out of sync"));
  // The last request is the poll, and its empty list of games shows that the match was dropped
  // before the poll was sent.
  EXPECT_EQ(base::Form::parse(http.sent.back().body).get("games"), "");
}

TEST_F(MatchTest, ARefusalIsShownAsAFailureAndRemovesNoInvitation) {
  // The listener must not run on a refusal, and invitation 5 must survive all three actions.
  for (const auto action : {&Invitations::accept, &Invitations::reject, &Invitations::revoke}) {
    (services.invitations.*action)("5", [] { FAIL(); });
    reply("invitations/", R"({"error":"No"})");
  }
  services.account.setPushMode();
  reply("set_push_mode", R"({"error":"No"})");
  EXPECT_THAT(notifications(), ElementsAre("!No", "!No", "!No", testing::StartsWith("!Unable to save")));
  EXPECT_EQ(services.db.GetInvitations("u1").size(), 1);
}

TEST(SoloRound, IsNotAskedForAgainUntilTheRequestHasEnded) {
  Phone phone({.edition = core::Edition::Free});
  const auto ask = [&] {
    phone.services.soloRounds.SoloRound(phone.services.session, {});
    return phone.http.sentTo("solo_round").size();
  };
  ask();
  EXPECT_EQ(ask(), 1);
  phone.loseConnection("solo_round");
  phone.answer("Cancel");
  phone.advance(20ms);
  // Five attempts of the abandoned request plus the new one make six.
  EXPECT_EQ(ask(), 6);
}

TEST(SoloRound, TheFreeEditionWarnsOnceAndALateReplyOpensNoRound) {
  Phone phone({.edition = core::Edition::Free});
  engine::Lifetime screen;
  phone.services.session.edit([](core::UserRecord& user) { user.solo_rounds = 10; });
  phone.services.soloRounds.SoloRound(screen, {});
  // Renewing the lifetime stands for leaving the screen: the reply still updates the inventory but
  // must not open a round.
  screen.renew();
  phone.reply("solo_round", R"({"inventory":{"brambits":90},"solo_rounds":11})");
  EXPECT_EQ(phone.user().inventory.brambits, 90);
  EXPECT_EQ(phone.scene(), core::scene::kGames);

  // With solo_rounds at 10 the request went out at once. The reply raised it to 11, so this call
  // first asks for a YES!, and the third call does not ask again.
  phone.services.soloRounds.SoloRound(screen, {});
  phone.answer("YES!");
  phone.advance(20ms);
  phone.reply("solo_round", R"({"inventory":{},"error":"Too poor"})");
  EXPECT_EQ(phone.scene(), core::scene::kGames);
  EXPECT_EQ(phone.user().solo_rounds, 11);

  phone.services.soloRounds.SoloRound(screen, {});
  phone.reply("solo_round", R"({"inventory":{}})");
  EXPECT_EQ(phone.scene(), core::scene::kRound);
}

}  // namespace
}  // namespace services
