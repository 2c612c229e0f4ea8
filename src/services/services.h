#pragma once

#include "services/account.h"
#include "services/advertising.h"
#include "services/automatic_face_game.h"
#include "services/chat.h"
#include "services/friends.h"
#include "services/iap.h"
#include "services/invitations.h"
#include "services/local_notifications.h"
#include "services/maintenance.h"
#include "services/matches.h"
#include "services/players.h"
#include "services/profile.h"
#include "services/rate_me.h"
#include "services/sign_in.h"
#include "services/solo_rounds.h"
#include "services/stock.h"

namespace services {

// All the services of one client, each after those that it uses. Making it opens the cache and sets `state.user`.
//
// A reply has two halves. The service stores it, if the user who asked is still signed in, and then calls the listener,
// which the caller has tied to its own lifetime:
//   services.chat.send(game.id, text, guard([this] { field_.reset(); }));
struct Services {
  // `ui` and `scenes` must outlive it.
  Services(const uix::Context& ui, engine::SceneManager& scenes, base::HashCost cost = base::HashCost::Interactive);

  DbManager db;
  PasswordFile passwords;
  Session session;
  Net net;
  Poll poll;
  LiveChannel live;
  Achievements achievements;
  Face face;
  Friends friends;
  PictureCache pictures;
  S3Helper s3Helper;
  LocalNotifications localNotifications;
  RateMe rateMe;
  Advertising ads;
  Iap iap;
  AutomaticFaceGame automaticFaceGame;
  SignIn signIn;
  Account account;
  Profile profile;
  Invitations invitations;
  game::OfflineGame offlineGame;
  SoloRounds soloRounds;
  Matches matches;
  Chat chat;
  Players players;
  Stock stock;
  Maintenance maintenance;
};

}  // namespace services
