/*
 * Finds the handler for a request by walking one fixed table from top to bottom until a row has
 * the same method and a pattern that fits the path. Where a pattern holds a star, the part of the
 * path in its place comes back as the id. findRoute only reports what a row needs; the server's
 * admit and run read those flags and enforce them. No match gives nothing, which admit turns into
 * the refusal for unknown paths.
 */
#include "server/routes.h"

#include "base/text.h"
#include "server/api/accounts.h"
#include "server/api/bucket.h"
#include "server/api/chat.h"
#include "server/api/invitations.h"
#include "server/api/matches.h"
#include "server/api/pages.h"
#include "server/api/passwords.h"
#include "server/api/players.h"
#include "server/api/social.h"
#include "server/api/stock.h"
#include "server/api/updates.h"
#include "server/sandbox/page.h"
#include "server/sandbox/social.h"
#include "server/sandbox/store.h"

namespace server {
namespace {

using enum Route::Needs;

// Dispatch looks for maintenance before it looks for a route, so during maintenance this path
// answers 503 as well.
Outcome showStatus(Call&) {
  return Response{.body = R"({"status":"ok"})"};
}

// A row without a fourth value keeps kNothing as its needs. The first row that fits wins, so a
// pattern that overlaps another must stand above the wider one. The table lives as long as the
// program, which lets RouteMatch hold a reference into it.
constexpr Route kRoutes[] = {
    {"GET", "/", showStatus},
    {"GET", "/live/time", updates::tellTime},
    {"POST", "/live/subscribe", updates::subscribe, kSignature},
    {"POST", "/games/games_and_invitations", updates::poll, kSignature},

    {"POST", "/games/*/round_started", matches::startRound, kSignature},
    {"POST", "/games/*/turn", matches::postTurn, kSignature},
    {"POST", "/games/*/resign", matches::resign, kSignature},
    {"POST", "/games/*/delete", matches::remove, kSignature},
    {"POST", "/games/*/enable_chat", chat::enable, kSignature},
    {"POST", "/messages/create", chat::post, kSignature},
    {"POST", "/messages/all", chat::read, kSignature},

    {"POST", "/invitations/create", invitations::create, kSignature},
    {"POST", "/invitations/random", invitations::createRandom, kSignature},
    {"POST", "/invitations/accept", invitations::accept, kSignature},
    {"POST", "/invitations/reject", invitations::reject, kSignature},
    {"POST", "/invitations/revoke", invitations::revoke, kSignature},

    {"POST", "/statistics", players::statistics, kSignature},
    {"POST", "/statistics/*", players::statistics, kSignature},
    {"POST", "/search", players::search, kSignature},

    {"POST", "/users/signup", accounts::signUp, kTls},
    {"POST", "/users/login", accounts::logIn, kTls},
    {"POST", "/users/logout", accounts::logOut, kTls | kSignature},
    {"POST", "/users/save_token", accounts::saveToken, kTls | kSignature},
    {"POST", "/users/set_push_mode", accounts::setPushMode, kTls | kSignature},
    {"POST", "/users/update", accounts::update, kTls | kSignature},
    {"POST", "/users/change_password", passwords::change, kTls | kSignature},
    {"POST", "/users/forgot_password", passwords::forgot, kTls},
    {"GET", "/users/request_password", passwords::showRequestPage, kTls},
    {"POST", "/users/request_password", passwords::submitRequestPage, kTls},
    {"GET", "/users/reset_password", passwords::showResetPage, kTls},
    {"POST", "/users/reset_password", passwords::submitResetPage, kTls},
    {"GET", "/images/bramblix_200.png", pages::showLogo, kTls},

    {"POST", "/facebook/connect", social::connect, kTls},
    {"POST", "/facebook/update", social::update, kTls | kSignature},
    {"POST", "/facebook/create_game", social::createGame, kSignature},

    {"POST", "/purchases/brambits", stock::buyBrambits, kTls | kSignature},
    {"POST", "/purchases/inventory", stock::buyItems, kTls | kSignature},
    {"POST", "/purchases/free_lives", stock::claimLives, kTls | kSignature},
    {"POST", "/purchases/free_brambits", stock::claimBrambits, kTls | kSignature},
    {"POST", "/users/solo_round", stock::startSoloRound, kSignature},

    {"GET", "/storage/bramblix/android_iaps.json", bucket::getProducts},
    {"GET", "/storage/bramblix/users/*.jpg", bucket::getPicture},
    {"PUT", "/storage/bramblix/users/*.jpg", bucket::putPicture, kTls},
    {"DELETE", "/storage/bramblix/users/*.jpg", bucket::deletePicture, kTls},

    {"GET", "/sandbox/social/people", sandbox::listPeople, kSandbox | kTls},
    {"POST", "/sandbox/social/login", sandbox::logIn, kSandbox | kTls},
    {"GET", "/sandbox/social/me", sandbox::describeMe, kSandbox | kTls},
    {"GET", "/sandbox/social/me/friends", sandbox::listFriends, kSandbox | kTls},
    {"GET", "/sandbox/social/me/likes", sandbox::listLikes, kSandbox | kTls},
    {"POST", "/sandbox/social/me/feed", sandbox::postToFeed, kSandbox | kTls},
    {"POST", "/sandbox/social/apprequests", sandbox::sendAppRequest, kSandbox | kTls},
    {"GET", "/sandbox/pictures/*/picture", sandbox::showPortrait, kSandbox},
    {"GET", "/sandbox/page/", sandbox::showPage, kSandbox},
    {"POST", "/sandbox/page/", sandbox::likePage, kSandbox},
    {"GET", "/sandbox/store/products", sandbox::listProducts, kSandbox | kTls},
    {"POST", "/sandbox/store/purchase", sandbox::purchase, kSandbox | kTls},
};

// The id that the path holds, empty when the pattern asks for none; nothing when the path does not fit.
std::optional<std::string_view> idIn(std::string_view path, std::string_view pattern) {
  const auto star = pattern.find('*');
  // An empty id is still a match, unlike nullopt. The whole path must be equal: "/sandbox/page"
  // does not fit "/sandbox/page/".
  if (star == std::string_view::npos) return path == pattern ? std::optional<std::string_view>("") : std::nullopt;
  const auto tail = pattern.substr(star + 1);
  // The star counts as one character, so the length check demands an id of at least one and keeps
  // head and tail from sharing a slash. "/games/turn" starts with "/games/" and ends with "/turn",
  // but its 11 characters are fewer than the pattern's 13; without the check, the length below
  // would be 11 - 7 - 5 and wrap around.
  if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) || !path.ends_with(tail)) {
    return std::nullopt;
  }
  // In "/games/42/turn" the star is at 7 and the tail has 5 characters, so 14 - 7 - 5 leaves the 2
  // of "42".
  const auto id = path.substr(star, path.size() - star - tail.size());
  return base::isSafeId(id) ? std::optional(id) : std::nullopt;
}

}  // namespace

std::optional<RouteMatch> findRoute(const Request& request) {
  for (const Route& route : kRoutes) {
    // A known path with another method therefore ends like an unknown one.
    if (route.method != request.method) continue;
    // This tests whether there is an id, not whether it has any text.
    if (const auto id = idIn(request.path(), route.pattern)) return RouteMatch{route, *id};
  }
  return std::nullopt;
}

}  // namespace server
