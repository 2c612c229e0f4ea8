/*
 * Plays matches through the server's requests and compares what the two players see of tiles,
 * status, stock, chat, invitations and boards. The fixture signs up Alice and Bob, with Bob in the
 * free edition, so that the same step can be checked for a player who pays for it and one who does
 * not. A match runs from startMatch through its rounds, in single steps with startRound and
 * postTurn or in one go with playRound and playMatch. Stock, streaks and scores carry over between
 * the matches of a test, so later figures depend on the earlier calls.
 */
#include <map>

#include "base/digest.h"
#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Matches : public World {
 protected:
  Player alice = signUp("Alice");
  Player bob = signUp("Bob", Edition::Free);
};

TEST_F(Matches, AreDealtThreeFullDecksThatBothPlayersShare) {
  const std::string id = startMatch(alice, bob);
  const Json tiles = gameOf(alice, id)["tiles"];
  EXPECT_EQ(tiles, gameOf(bob, id)["tiles"]);

  std::map<int, std::vector<int>> decks;
  for (const Json& tile : tiles) {
    auto& deck = decks[tile["round"]];
    // Symbol and color make one number, so symbol 2 with color 3 is 23.
    deck.push_back(tile["symbol"].get<int>() * 10 + tile["color"].get<int>());
    // Positions start at 1 in each round and follow the order of the list.
    EXPECT_EQ(tile["position"], deck.size());
  }
  for (const int round : {1, 2, 3}) {
    ASSERT_EQ(decks[round].size(), 64);
    // Kinds 0 to 15 map to the same numbers as above: kind 6 gives 11 + 10 + 2 = 23. Sixteen
    // kinds, four times each, fill the 64 places.
    for (int kind = 0; kind < 16; ++kind) EXPECT_EQ(std::ranges::count(decks[round], 11 + kind / 4 * 10 + kind % 4), 4);
  }
  EXPECT_NE(decks[1], decks[2]);
}

TEST_F(Matches, ComeWholeInEveryReply) {
  const std::string id = startMatch(alice, bob);
  // A round's data is text that the server hands back unchanged, even when it has a field with the
  // same name as one of the game's.
  const std::string lookalike = R"({"result":5,"tiles":"x"})";
  startRound(alice, id, 1);
  const Json played = post(alice, "games/" + id + "/turn", {{"round", "1"}, {"data", lookalike}})["game"];
  EXPECT_THAT(played["my_rounds"], ElementsAre(lookalike));
  EXPECT_EQ(played, gameOf(alice, id));
  // Starting a round that has been played is no error and changes nothing; the reply is the game
  // as it stands.
  EXPECT_EQ(startRound(alice, id, 1)["game"], played);
  const Json resigned = post(alice, "games/" + id + "/resign")["game"];
  EXPECT_EQ(resigned, gameOf(alice, id));
}

TEST_F(Matches, RunRoundByRoundToTheHigherTotal) {
  const std::string id = startMatch(alice, bob);
  startRound(alice, id, 1);
  EXPECT_EQ(gameOf(bob, id)["opponent_playing"], 1);
  Json turn = postTurn(alice, id, 1, 1005);
  EXPECT_EQ(turn["game"]["status"], 0);
  EXPECT_EQ(turn["game"]["me_playing"], 0);
  EXPECT_THAT(turn["game"]["my_rounds"], ElementsAre(R"({"result":1005})"));
  EXPECT_EQ(turn["experience"], 0);
  // Alice has to wait for Bob's first round, while Bob, once he has answered it, may go straight
  // on to the second.
  EXPECT_EQ(startRound(alice, id, 2)["out_of_sync"], true);

  EXPECT_EQ(playRound(bob, id, 1, 900)["game"]["status"], 1);
  playRound(bob, id, 2, 5000);
  // The first reply said 0 although 1005 had just been scored, and this one says 101, a tenth of
  // that rounded up: a reply gives the experience from before its own round.
  EXPECT_EQ(playRound(alice, id, 2, 100)["experience"], 101);
  EXPECT_FALSE(playRound(alice, id, 3, 100)["game"].contains("winner"));
  turn = playRound(bob, id, 3, 0);
  EXPECT_EQ(turn["game"]["status"], 5);
  EXPECT_EQ(turn["game"]["finished"], 1);
  // Alice had the better result in two of the three rounds, but the totals decide: 1005 + 100 +
  // 100 = 1205 against 900 + 5000 + 0 = 5900.
  EXPECT_EQ(gameOf(alice, id)["winner"], bob.id);
  EXPECT_EQ(gameOf(alice, playMatch(alice, 7, signUp("Cleo"), 7))["winner"], "tie");
}

TEST_F(Matches, CostLivesOnlyInTheEditionOfTheLatestSignIn) {
  // Three rounds here and two below use up Bob's five lives, while Alice keeps hers.
  playMatch(alice, 1, bob, 1);
  const std::string id = startMatch(alice, bob);
  for (const int round : {1, 2}) {
    for (const Player& player : {alice, bob}) playRound(player, id, round, 1);
  }
  EXPECT_EQ(stockOf(alice)["lives"], 5);
  const Json refusal = startRound(bob, id, 3);
  EXPECT_EQ(refusal["no_lives"], true);
  EXPECT_EQ(refusal["inventory"]["lives"], 0);
  // The refusal comes before the round is marked as started, so Bob can try again later.
  EXPECT_EQ(gameOf(bob, id)["me_playing"], 0);

  post("users/login", {{"user_name", "Bob"}, {"password", "secret"}, {"is_premium", "1"}});
  EXPECT_FALSE(isRefusal(startRound(bob, id, 3)));
}

TEST_F(Matches, TurnsSettleTheStockAndKnownAchievements) {
  // Sets the stock that the rest counts from: 3 bombs, and 100 - 5 = 95 brambits.
  post(alice, "purchases/inventory",
       {{"inventory", R"({"lives":5,"bombs":3,"shuffles":3,"swaps":4,"rows":4,"times":1})"}, {"brambits_used", "5"}});
  // Uses up the four rows, so that the next turn reports four more than are left.
  playRound(alice, startMatch(alice, bob), 1, 0, {{"inventory", R"({"rows":4})"}});
  const std::string game = startMatch(alice, bob);
  startRound(alice, game, 1);
  const Json stock = post(alice, "games/" + game + "/turn",
                          {{"round", "1"},
                           {"data", R"({"result":2000,"removed":19})"},
                           {"inventory", R"({"bombs":2,"rows":4,"brambits_earned":7})"},
                           {"achievements", "grp.BA.Linked,grp.BA.Fake,grp.BA.Unbeatable,grp.BA.L1,"}})["inventory"];
  // 3 - 2 = 1 bomb, and below 95 + 7 = 102 brambits.
  EXPECT_EQ(stock["bombs"], 1);
  EXPECT_EQ(stock["rows"], 0) << "more used than owned";
  EXPECT_EQ(stock["brambits"], 102);
  // A client's word is not enough for every name: an unknown one is dropped, and so is Unbeatable,
  // which the server awards from results. The comma at the end does no harm.
  EXPECT_THAT(achievementsOf(alice), ElementsAre("grp.BA.L1", "grp.BA.Linked"));
}

TEST_F(Matches, TakeTheRoundsThatEarnTheMostForTheirTiles) {
  // Each the whole of a round.
  const std::pair<const char*, const char*> rounds[] = {
      // Two lines that cross, and hold the symbols of the engravings.
      {R"({"result":400,"removed":8,"connections":1})", R"({"brambits_earned":3})"},
      // A shuffle that makes a square of the sixteen kinds: four lines each way, all of whose tiles are links.
      {R"({"result":1600,"removed":32,"connections":16})", R"({"shuffles":1,"brambits_earned":8})"},
      {R"({"result":100,"removed":4})", "{}"},
      {R"({"result":0,"removed":18})", R"({"bombs":2})"},
  };
  // These are honest rounds at the edge of what is possible, so a stricter check on turns must
  // still let them through. The last one scores nothing, yet clears 18 tiles with two bombs.
  for (const auto& [data, usage] : rounds) {
    const std::string game = startMatch(alice, bob);
    startRound(alice, game, 1);
    const Json reply = post(alice, "games/" + game + "/turn", {{"round", "1"}, {"data", data}, {"inventory", usage}});
    EXPECT_FALSE(isRefusal(reply)) << data;
  }
  // 100 + 3 + 8: both earnings were credited in full.
  EXPECT_EQ(stockOf(alice)["brambits"], 111);
}

TEST_F(Matches, EndByResignationAndAreDeletedForOnePlayerAtATime) {
  const std::string id = startMatch(alice, bob);
  // A match that is still running cannot be deleted.
  EXPECT_TRUE(isRefusal(post(alice, "games/" + id + "/delete")));
  startRound(bob, id, 1);
  const Json game = post(alice, "games/" + id + "/resign")["game"];
  EXPECT_EQ(game["status"], 4);
  EXPECT_EQ(game["winner"], bob.id);
  // Bob had started his round before the resignation, but its result comes too late to count.
  EXPECT_EQ(postTurn(bob, id, 1, 500)["out_of_sync"], true);
  // Resigning from a match that is over does not turn the winner around.
  EXPECT_EQ(post(bob, "games/" + id + "/resign")["game"]["winner"], bob.id);

  post(alice, "games/" + id + "/delete");
  // The client names the game and the count of moves it knows; a game that is gone for this player
  // comes back in the deleted list, while Bob still has it.
  EXPECT_THAT(poll(alice, id + "*2")["deleted"], ElementsAre(id));
  EXPECT_EQ(gameOf(bob, id)["status"], 4);
  post(bob, "games/" + id + "/delete");
  EXPECT_NE(startMatch(alice, bob), id);
}

TEST_F(Matches, ArePolledOnlyWhenTheyHaveMoved) {
  const std::string id = startMatch(alice, bob);
  // The order matters: a turn needs a started round, Bob must pay for the chat before he writes,
  // and the resignation ends the match. Reading messages counts as a move too, as it changes the
  // unread count.
  const std::vector<std::function<void()>> moves = {
      [&] { startRound(bob, id, 1); },
      [&] { postTurn(bob, id, 1, 10); },
      [&] { post(bob, "games/" + id + "/enable_chat"); },
      [&] {
        post(bob, "messages/create", {{"game_id", id}, {"msg", "Hi"}});
      },
      [&] {
        post(alice, "messages/all", {{"game_id", id}});
      },
      [&] { post(bob, "games/" + id + "/resign"); },
  };
  for (const auto& move : moves) {
    // Taken afresh for each move, so the first poll is up to date and the second is exactly one
    // move behind.
    const std::string known = id + '*' + gameOf(alice, id)["moves"].dump();
    EXPECT_THAT(poll(alice, known)["games"], IsEmpty());
    move();
    EXPECT_EQ(poll(alice, known)["games"].size(), 1);
  }
}

TEST_F(Matches, HaveAChatThatTheFreeEditionPaysForOnce) {
  const std::string id = startMatch(alice, bob);
  const auto say = [&](const Player& player, const std::string& text) {
    return post(player, "messages/create", {{"game_id", id}, {"msg", text}});
  };
  // Holds the characters that have a meaning in a form body, to show that they arrive as they were
  // typed.
  say(alice, "a&b=c + 100% é");
  EXPECT_TRUE(isRefusal(say(bob, "Hi")));
  // The second request succeeds as well but costs nothing more: 100 - 3 = 97 both times.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(post(bob, "games/" + id + "/enable_chat")["inventory"]["brambits"], 97);
  say(bob, "Hi");
  EXPECT_TRUE(isRefusal(say(bob, std::string(501, 'x'))));

  EXPECT_EQ(gameOf(bob, id)["unread_messages"], 1);
  const auto line = [&](const char* text, const Player& from) {
    return Json{{"msg", text}, {"from", from.id}, {"when", epochSeconds(now)}};
  };
  // Newest first, although both have the same time, so the time alone cannot give the order.
  // Reading clears the count for Bob and leaves Alice's.
  EXPECT_THAT(post(bob, "messages/all", {{"game_id", id}}),
              ElementsAre(line("Hi", bob), line("a&b=c + 100% é", alice)));
  EXPECT_EQ(gameOf(bob, id)["unread_messages"], 0);
  EXPECT_EQ(gameOf(alice, id)["unread_messages"], 1);
}

TEST_F(Matches, AwardLongStreaksAndWideMargins) {
  const Player cleo = signUp("Cleo");
  const auto beatCleo = [&](int times) {
    for (int i = 0; i < times; ++i) post(cleo, "games/" + startMatch(alice, cleo) + "/resign");
  };
  // The tie breaks the run, so the nine wins after it are one short of ten. Had the tie not
  // counted, the first win would have made ten and the awards would not be empty.
  beatCleo(1);
  playMatch(alice, 0, cleo, 0);
  playMatch(alice, 5000, cleo, 0);
  beatCleo(8);
  EXPECT_THAT(achievementsOf(alice), IsEmpty());
  // The tenth win in a row, and 5001 a round where 5000 was not enough, so both awards fall due at
  // once.
  playMatch(alice, 5001, cleo, 0);
  EXPECT_THAT(achievementsOf(alice), ElementsAre("grp.BA.Another.League", "grp.BA.Unbeatable"));
}

using Invitations = Matches;

TEST_F(Invitations, ShowOnBothSidesAndMakeOneMatch) {
  const std::string id = invite(alice, bob);
  // Inviting the same player again returns the open invitation, and Bob cannot open one the other
  // way meanwhile.
  EXPECT_EQ(invite(alice, bob), id);
  EXPECT_TRUE(isRefusal(post(bob, "invitations/create", {{"invited", alice.id}})));
  // The type depends on who asks: 1 for the sender, 2 for the receiver.
  EXPECT_EQ(poll(alice)["invitations"].at(0)["type"], 1);
  EXPECT_THAT(poll(bob)["invitations"], ElementsAre(Json{{"id", id},
                                                         {"user_id", bob.id},
                                                         {"name", "Alice"},
                                                         {"time", epochSeconds(now)},
                                                         {"type", 2},
                                                         {"image", alice.id}}));
  // A second acceptance, such as a repeated request, must not make a second match.
  for (int i = 0; i < 2; ++i) post(bob, "invitations/accept", {{"invitation_id", id}});
  EXPECT_EQ(poll(alice)["games"].size(), 1);
  EXPECT_THAT(poll(alice)["invitations"], IsEmpty());
}

TEST_F(Invitations, AreLeftOutOfAPollWhoseChecksumMatches) {
  const std::string oldest = invite(alice, bob);
  advance(1s);
  const std::string received = invite(signUp("Cleo"), alice);
  const std::string sent = invite(alice, signUp("Dan"));
  // The checksum is taken over the ids joined without a separator, newest first; of the two from
  // the same second, the received one leads. A change in that order would make the client's
  // checksum miss.
  const Fields checksum = {{"invites", base::hex(base::md5(received + sent + oldest))}};
  EXPECT_FALSE(post(alice, "games/games_and_invitations", checksum).contains("invitations"));
  // The checksum of no ids at all differs from that of the three, so the whole list is sent.
  const Fields emptiedCache = {{"invites", base::hex(base::md5(""))}};
  EXPECT_EQ(post(alice, "games/games_and_invitations", emptiedCache)["invitations"].size(), 3);

  post(alice, "invitations/reject", {{"invitation_id", received}});
  post(alice, "invitations/revoke", {{"invitation_id", sent}});
  EXPECT_EQ(post(alice, "games/games_and_invitations", checksum)["invitations"].size(), 1);
}

TEST_F(Invitations, AtRandomPairTwoDifferentPlayers) {
  const Json first = post(alice, "invitations/random");
  EXPECT_EQ(first["is_ready"], 0);
  EXPECT_EQ(first["invitation"]["type"], 3);
  // Asking again returns the invitation that is waiting and does not pair Alice with herself.
  EXPECT_EQ(post(alice, "invitations/random"), first);
  EXPECT_EQ(post(bob, "invitations/random")["is_ready"], 1);
  EXPECT_EQ(poll(alice)["games"].at(0)["opponent_id"], bob.id);

  // The inner request puts Bob back in the queue and the outer one takes him out, so Alice finds
  // nobody to play.
  post(bob, "invitations/reject", {{"invitation_id", post(bob, "invitations/random")["invitation"]["id"]}});
  EXPECT_EQ(post(alice, "invitations/random")["is_ready"], 0);
}

class Leaderboards : public Matches {
 protected:
  std::string board(const char* key) {
    std::string text;
    // Held in a variable because, before C++23, a loop over part of a temporary reply would
    // outlive it.
    const Json statistics = post(bob, "statistics/" + alice.id);
    for (const Json& entry : statistics[key]) {
      text += entry["user_name"].get<std::string>() + entry["score"].dump() + ' ';
    }
    return text;
  }
};

TEST_F(Leaderboards, RankTheFiveBestWithTheEarlierFirst) {
  int result = 0;
  for (const char* name : {"Ca", "Da", "Ea"}) {
    // The first of each pair scores 100, 200 and 300 a round, the second 200 each time.
    playMatch(signUp(std::string(name) + 'x'), result += 100, signUp(std::string(name) + 'y'), 200);
  }
  EXPECT_EQ(board("blr"), "Eax300 Cay200 Dax200 Day200 Eay200 ");
  playMatch(playerOf(logIn("Cax")), 250, playerOf(logIn("Eax")), 10);
  // Cax's 250 replaces his 100 and takes second place, which pushes Eay, the latest with 200, off
  // the list of five.
  EXPECT_EQ(board("blr"), "Eax300 Cax250 Cay200 Dax200 Day200 ");
  // Three rounds make a game, so Cax has 3 x 250 = 750; his earlier 300 is not added.
  EXPECT_EQ(board("blg"), "Eax900 Cax750 Cay600 Dax600 Day600 ");
  // Experience does add up over matches, at a tenth of the score: 30 + 75 = 105 for Cax, 90 + 3 =
  // 93 for Eax.
  EXPECT_EQ(board("ble"), "Cax105 Eax93 Cay60 Dax60 Day60 ");
}

TEST_F(Leaderboards, PayEachWinnerOnceEvenIfTheServerWasDown) {
  const std::string id = startMatch(alice, bob);
  playRound(bob, id, 1, 2000);
  EXPECT_EQ(playRound(alice, id, 1, 10)["bl_reset"], "5d 0h");
  playMatch(alice, 1000, signUp("Cleo"), 0);
  // A minute before the boards close, nothing has been paid.
  advance(5 * 24h - 1min);
  EXPECT_EQ(stockOf(alice)["brambits"], 100);

  // Moves the clock without advance, so the end of the week passes while no server acts on it; the
  // restart has to make up for it.
  now += 20 * 24h;
  for (int i = 0; i < 2; ++i) {
    restart();
    // Alice leads by game and by experience, and Bob by round with his 2000: 5000 for each board.
    // The second restart pays nothing more.
    EXPECT_EQ(stockOf(alice)["brambits"], 10100);
    EXPECT_EQ(stockOf(bob)["brambits"], 5100);
  }
  playRound(alice, id, 2, 50);
  // The new week starts from nothing: 50 points give 5, and last week's scores are gone.
  EXPECT_EQ(board("ble"), "Alice5 ");
}

}  // namespace
}  // namespace server::test
