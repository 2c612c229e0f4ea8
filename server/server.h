#pragma once

#include <memory>
#include <string>

#include "server/message.h"
#include "server/options.h"

namespace server {

// The whole server but its sockets: every route, the live channel, the bucket and the sandboxes. It belongs to one
// thread. Destroying it and building another on the same folder is a restart.
class Server {
 public:
  // Makes the data folder and its database, or brings them up to date. Throws when it cannot.
  explicit Server(Options options);
  ~Server();

  // Calls `respond` once: before returning, or later for a wait on the live channel and for work in the background.
  // Requests still unanswered when the server is destroyed are dropped.
  void handle(Request request, Respond respond);

  // Ends the waits that have lasted long enough, closes a finished week and forgets what has expired. Call it about
  // once a second; more often does no harm.
  void tick();

  // The JSON text of the configuration with which a client joins.
  std::string clientConfiguration() const;

 private:
  class Dispatcher;
  std::unique_ptr<Dispatcher> dispatcher_;
};

}  // namespace server
