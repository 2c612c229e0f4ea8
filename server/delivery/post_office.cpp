/*
 * Hands each message to the delivery lane as a job with its own copy, and turns a courier's
 * exception into a line in the log.
 */
#include "server/delivery/post_office.h"

#include <fmt/core.h>

namespace server {

void PostOffice::send(const Mail& mail) {
  inBackground("mail", [this, mail] { mailer_->send(mail); });
}

void PostOffice::send(const Push& push) {
  inBackground("push message", [this, push] { pushService_->send(push); });
}

void PostOffice::inBackground(const char* what, std::function<void()> send) {
  options_.background(Lane::Delivery, [this, what, send = std::move(send)]() -> std::function<void()> {
    try {
      send();
      return [] {};
    } catch (const std::exception& error) {
      // Formatted while the exception exists, but logged only when the returned function is
      // called.
      return [this, line = fmt::format("a {} was lost: {}", what, error.what())] { options_.log(line); };
    }
  });
}

}  // namespace server
