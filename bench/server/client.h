#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

// A kept-alive HTTP connection to loopback that costs next to nothing, so that the server is what is measured.
class Client {
 public:
  explicit Client(std::uint16_t port);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  void send(std::string_view request) const;

  // The body of the next answer. Throws when it is an error.
  std::string receive() const;

 private:
  int socket_;
};

}  // namespace bench
