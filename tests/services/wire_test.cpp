/*
 * Pins down the requests that the services send: base address, path, field order, escaping and
 * signature. One table pairs service calls with the request each must produce, and two tests walk
 * it. The first compares URL, body and signature with the table; the other makes the same calls
 * against a peer that answers with malformed JSON, and checks that stored data survives. Sign-in
 * requests and links are tested apart, since they do not follow the signed form.
 */
#include "services/fixture.h"

namespace services {
namespace {

// A service call and the request expected of it. The body leaves out what the signed requests
// share, the leading user_id and the trailing signature, and is written unescaped.
struct Wire {
  std::function<void(Services&)> send;
  std::string url;
  std::string body;
};

// With status 1, the calls that take this match send round=2.
const core::GameRecord kGame{.id = "7", .status = 1};

// The order of fields in a body matters, as the signature covers the text as it stands. The base
// is part of the expectation too: most users/ paths use https, but users/solo_round uses http. The
// id "7/../x" shows that slashes in an id are escaped, so it stays one segment of the path.
std::vector<Wire> signedRequests() {
  // The counts that are zero are sent as well. A purchase lists lives and brambits, while the
  // usage sent with a turn has brambits_earned in their place.
  const std::string stock = R"({"bombs":2,"brambits":0,"lives":0,"rows":0,"shuffles":0,"swaps":0,"times":0})";
  const std::string result = R"({"chains":0,"connections":0,"removed":0,"result":900,"time_used":"0:00"})";
  const std::string usage = R"({"bombs":1,"brambits_earned":0,"rows":0,"shuffles":0,"swaps":0,"times":0})";
  return {
      {[](Services& s) { s.account.logout(); }, "https://api/users/logout", "&device_token=tok"},
      {[](Services& s) { s.account.setPushMode(); }, "https://api/users/set_push_mode", "&mode=1"},
      {[](Services& s) { s.account.registerDeviceToken(); }, "https://api/users/save_token",
       "&device_token=tok&device_type=android&mode=1"},
      {[](Services& s) { s.profile.update({.user_name = "x"}, {}); }, "https://api/users/update", ""},
      {[](Services& s) { s.profile.saveEmail("a@b"); }, "https://api/users/update", "&email=a@b"},
      {[](Services& s) { s.profile.changePassword("old", "new"); }, "https://api/users/change_password",
       "&old_password=old&new_password=new"},
      {[](Services& s) { s.stock.buyItems({.bombs = 2}, 10, {}); }, "https://api/purchases/inventory",
       "&inventory=" + stock + "&brambits_used=10"},
      {[](Services& s) { s.stock.redeemFreeLives({}); }, "https://api/purchases/free_lives", ""},
      {[](Services& s) { s.poll.pullData(); }, "http://api/games/games_and_invitations",
       "&games=&invites=d41d8cd98f00b204e9800998ecf8427e&version=2"},
      {[](Services& s) { s.matches.postTurn(kGame, {.result = 900}, {.bombs = 1}, {}); }, "http://api/games/7/turn",
       "&round=2&data=" + result + "&inventory=" + usage + "&achievements=&version=2"},
      {[](Services& s) { s.matches.terminateRound(kGame, {}); }, "http://api/games/7/turn",
       R"(&round=2&data={"result":0}&achievements=&version=2)"},
      {[](Services& s) { s.matches.startRound(kGame, {}); }, "http://api/games/7/round_started", "&round=2&version=2"},
      {[](Services& s) { s.matches.resign(kGame, {}); }, "http://api/games/7/resign", "&round=2&version=2"},
      {[](Services& s) { s.matches.enableChat("7", {}); }, "http://api/games/7/enable_chat", ""},
      {[](Services& s) { s.matches.deleteGame("7/../x"); }, "http://api/games/7%2F..%2Fx/delete", ""},
      {[](Services& s) { s.invitations.ChallengePlayer("u2", {}); }, "http://api/invitations/create",
       "&invited=u2&version=2"},
      {[](Services& s) { s.invitations.ChallengeRandom({}); }, "http://api/invitations/random", "&version=2"},
      {[](Services& s) { s.invitations.accept("5", {}); }, "http://api/invitations/accept",
       "&version=2&invitation_id=5"},
      {[](Services& s) { s.invitations.reject("5", {}); }, "http://api/invitations/reject",
       "&version=2&invitation_id=5"},
      {[](Services& s) { s.invitations.revoke("5", {}); }, "http://api/invitations/revoke",
       "&version=2&invitation_id=5"},
      {[](Services& s) { s.soloRounds.SoloRound(s.session, {}); }, "http://api/users/solo_round", ""},
      {[](Services& s) { s.automaticFaceGame.Setup("x?t=a%3Frequest_ids%3D12"); }, "http://api/facebook/create_game",
       "&request_id=12"},
      {[](Services& s) { s.achievements.Init(); }, "http://api/statistics", ""},
      {[](Services& s) { s.players.statistics("u2", kIgnore); }, "http://api/statistics/u2", ""},
      {[](Services& s) { s.players.search("bo", kIgnore); }, "http://api/search", "&q=bo"},
      {[](Services& s) { s.chat.send("7", "hi", {}); }, "http://api/messages/create", "&game_id=7&msg=hi"},
      {[](Services& s) { s.chat.getMessages("7", kIgnore); }, "http://api/messages/all", "&game_id=7"},
  };
}

TEST(Wire, SignedRequestsHaveTheirBaseAndFieldOrder) {
  Phone phone({.device = support::DeviceKind::Android, .edition = core::Edition::Free});
  phone.ui().state.device_token = "tok";
  for (const Wire& wire : signedRequests()) {
    // Signing in anew for each row keeps the rows independent; the first one logs the user out.
    phone.signInAs("u1");
    wire.send(phone.services);
    // The signature is an HMAC-MD5, keyed with the user's key, over the unescaped text from
    // user_id to the last field. The sent body is decoded before it is compared, so this test says
    // nothing about escaping.
    const std::string plain = "user_id=u1" + wire.body;
    EXPECT_EQ(phone.http.sent.back().method, "POST");
    EXPECT_EQ(phone.http.sent.back().url, wire.url);
    EXPECT_EQ(base::percentDecode(phone.http.sent.back().body),
              plain + "&signature=" + base::hex(base::hmacMd5("secret", plain)));
  }
}

// The table's test decodes bodies, so the raw bytes are checked here. The "%" of "%41" becomes
// "%25", which gives "%2541" and decodes to "%41" again, not to "A". The signature is taken before
// escaping.
TEST(Wire, AValueIsEscapedInTheBodyAndSignedPlain) {
  Phone phone;
  phone.services.players.search("é&=+ %41", kIgnore);
  EXPECT_EQ(phone.http.sent.back().body, "user_id=u1&q=%C3%A9%26%3D%2B%20%2541&signature=" +
                                             base::hex(base::hmacMd5("secret", "user_id=u1&q=é&=+ %41")));
}

TEST(Wire, SignInRequestsAreUnsignedAndEachHasItsOwnOrder) {
  Phone phone({.device = support::DeviceKind::Android});
  // Phone starts with a user signed in, who has to go first.
  phone.services.session.signOut();
  phone.services.signIn.login("al", "pwd");
  // The first login has no device token and so sends neither device_token nor mode; the second
  // sends both, between device_type and is_premium. A sign-up puts them before device_type
  // instead.
  phone.ui().state.device_token = "tok";
  phone.services.signIn.login("al", "pwd");
  phone.services.signIn.signUp("al", "pwd");
  phone.services.signIn.forgotPassword("al", kIgnore);
  phone.device.socialNetwork.graph = [](const std::string&) {
    // The username is empty, so the request is expected to use the name "Al" for user_name as well
    // as for full_name.
    return platform::NetworkEvent{.status = 200, .response = R"({"id":44,"username":"","name":"Al"})"};
  };
  phone.services.signIn.loginSocial();
  phone.advance(100ms);

  Texts sent;
  for (const auto& request : phone.http.sent) sent.push_back(request.url + " " + request.body);
  const std::string credentials = "user_name=al&password=pwd&version=2";
  EXPECT_THAT(
      sent, ElementsAre(
                "https://api/users/login " + credentials + "&device_type=android&is_premium=1",
                "https://api/users/login " + credentials + "&device_type=android&device_token=tok&mode=1&is_premium=1",
                "https://api/users/signup " + credentials + "&device_token=tok&mode=1&device_type=android&is_premium=1",
                "https://api/users/forgot_password user_info=al",
                "https://api/facebook/connect id=44&user_name=Al&full_name=Al&version=2&is_premium=1"
                "&device_token=tok&mode=1&device_type=android&access_token=token"));
}

TEST(Wire, NoReplyOfTheWrongShapeCrashesOrWipesAnything) {
  Phone phone({.edition = core::Edition::Free});
  phone.ui().state.device_token = "tok";
  // The data that must survive. Each entry of my_rounds is itself JSON within a string, and the
  // result 5 in it is read back below.
  phone.poll(R"({"games":[{"id":"8","moves":3,"opponent_name":"bob","my_rounds":["{\"result\":5}"]}],
                 "invitations":[{"id":"6"}]})");
  // In turn: no JSON at all, a bare number, an array, errors of odd types, and an object in which
  // known fields have the wrong type. The last one names match 8 several times, so a careless
  // reader would overwrite or delete it.
  for (const char* body :
       {"<html>", "7", "[[],null]", R"({"error":{},"errors":7})",
        R"({"game":{"id":"8","moves":"x","opponent_name":[],"my_rounds":7},"games":[7,{"id":"8","my_rounds":{}}],
            "inventory":7,"deleted":{"8":8},"invitations":"","invitation":[],"user":1,"message":[],"blr":[1]})"}) {
    // Every request from here on gets this body with status 200, so the call counts as answered
    // and the fault lies in the content alone.
    phone.http.peer = [body](const auto&, const auto& reply) { reply({.status = 200, .response = body}); };
    for (const Wire& wire : signedRequests()) {
      // A logout would end the session that the later rows and the checks below rely on.
      if (wire.url.ends_with("logout")) continue;
      wire.send(phone.services);
      phone.advance(60ms);
    }
    // value() throws if the match is gone, so a wrongful deletion fails the test too.
    const auto game = phone.services.db.GetGame("u1", "8").value();
    EXPECT_EQ(fmt::format("{} {} {}", game.moves, game.opponent_name, game.my_rounds.at(0).result), "3 bob 5") << body;
    EXPECT_EQ(phone.user().inventory.brambits, 100) << body;
    EXPECT_EQ(phone.services.db.GetInvitations("u1").size(), 1) << body;
    // A reply that cannot be used must still end the wait, or the player would be stuck behind it.
    EXPECT_FALSE(phone.isWaiting()) << body;
  }
}

TEST(Wire, OnlyTheFirstPairOfALinkIsDecoded) {
  EXPECT_EQ(AutomaticFaceGame::Decode("b://open?url=b%3A%2F%2Fr%3Fref%3Dx%26request_ids%3D1%2C2"), "1,2");
  EXPECT_EQ(AutomaticFaceGame::Decode("b://open?a=1&url=request_ids%3D5"), std::nullopt);
  EXPECT_EQ(AutomaticFaceGame::Decode("b://open?url=request_ids%3D"), std::nullopt);
  EXPECT_EQ(AutomaticFaceGame::Decode("b://open"), std::nullopt);
}

}  // namespace
}  // namespace services
