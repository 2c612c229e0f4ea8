#pragma once

#include <functional>
#include <memory>

#include "server/delivery/couriers.h"

namespace server {

// Sends mail and push messages in the background, once each, and logs what is lost.
class PostOffice {
 public:
  explicit PostOffice(const Options& options)
      : options_(options), mailer_(makeMailer(options)), pushService_(makePushService(options)) {}

  void send(const Mail& mail);
  void send(const Push& push);

 private:
  void inBackground(const char* what, std::function<void()> send);

  const Options& options_;
  std::unique_ptr<Mailer> mailer_;
  std::unique_ptr<PushService> pushService_;
};

}  // namespace server
