/*
 * Makes the services and ties them together by reference. Where two of them need each other, one
 * gets a callback in place of a reference, which lets it reach a service that is made later.
 */
#include "services/services.h"

namespace services {

// Members are made in the order in which the header declares them, whatever the order here. The
// callback given to net uses account, which does not exist yet, so net must not call it before
// this constructor is done.
Services::Services(const uix::Context& ui, engine::SceneManager& scenes, base::HashCost cost)
    : db(ui.platform.system.directories().documents, ui.platform.clock),
      passwords(ui.platform.system.directories().documents, cost),
      session(ui, db),
      net(ui, scenes, session, [this] { account.logout(); }),
      poll(ui, db, session, net),
      live(ui, db, session, net),
      achievements(ui, session, net),
      face(ui, session),
      friends(ui),
      pictures(ui, db),
      s3Helper(ui, pictures),
      localNotifications(ui),
      rateMe(ui),
      ads(ui, scenes),
      iap(ui, session, net, poll, achievements),
      automaticFaceGame(ui, session, net, poll),
      signIn(ui, scenes, db, session, net, face, achievements, passwords,
             [this] {
               // Both services used here are made before signIn, so this is ready as soon as
               // signIn has it.
               automaticFaceGame.sendWaiting();
               iap.creditWaiting();
             }),
      account(ui, scenes, db, session, net, poll, live, face, achievements),
      profile(ui, session, net, s3Helper, pictures, passwords),
      invitations(ui, db, session, net, poll),
      offlineGame(ui),
      soloRounds(ui, scenes, session, net, offlineGame),
      matches(ui, db, session, net, poll, achievements),
      chat(ui, db, session, net),
      players(session, net),
      stock(ui, session, net, face, achievements),
      maintenance(net) {}

}  // namespace services
