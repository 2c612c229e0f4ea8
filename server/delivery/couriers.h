#pragma once

#include <memory>
#include <string>

#include "server/epoch.h"
#include "server/options.h"

// What carries messages out of the server. They are called in the background, from several threads, and throw when a
// message is lost.
namespace server {

struct Mail {
  std::string to;
  // ASCII.
  std::string subject;
  std::string body;
  Time date;
};

class Mailer {
 public:
  virtual ~Mailer() = default;
  virtual void send(const Mail& mail) const = 0;
};

struct Push {
  std::string deviceToken;
  std::string deviceType;
  std::string text;
  bool sound = true;
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual void send(const Push& push) const = 0;
};

// Through SMTP when that is configured; otherwise a file a mail in the outbox.
std::unique_ptr<Mailer> makeMailer(const Options& options);

// Appends a line of JSON to push.log in the outbox.
std::unique_ptr<PushService> makePushService(const Options& options);

}  // namespace server
