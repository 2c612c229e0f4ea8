#pragma once

#include <cstdint>
#include <memory>

#include "server/http/certificate.h"
#include "server/http/settings.h"
#include "server/server.h"

namespace server {

// The two ports, the one thread that serves them, and the threads for slow work.
class Network {
 public:
  // Listens at once, so that the ports are known. Throws when it cannot.
  Network(const Settings& settings, const CertificateFiles& files);
  ~Network();

  std::uint16_t port() const;
  std::uint16_t tlsPort() const;

  // For the Options of the same purpose.
  void runInBackground(Lane lane, Job job);
  void defer(std::function<void()> call);

  // Until SIGTERM or SIGINT; then it waits for the mail that is on its way.
  void serve(Server& server);

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace server
