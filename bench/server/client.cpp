/*
 * Speaks just enough HTTP over a blocking loopback socket to send a ready-made request and wait
 * for its answer. Nothing is kept between calls of receive(), so a caller must read one answer
 * before it sends the next request on the same connection.
 */
#include "bench/server/client.h"

#include <array>
#include <stdexcept>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

Client::Client(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect; is the limit on open files too low?");
  }
}

Client::~Client() {
  ::close(socket_);
}

void Client::send(std::string_view request) const {
  // A write that takes only part of the request counts as a failure; it is not continued.
  if (::write(socket_, request.data(), request.size()) != std::ssize(request)) throw std::runtime_error("cannot send");
}

std::string Client::receive() const {
  constexpr std::string_view kLength = "Content-Length: ";
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  std::string answer;
  for (std::array<char, 32 * 1024> buffer;;) {
    const ssize_t count = ::read(socket_, buffer.data(), buffer.size());
    if (count <= 0) throw std::runtime_error("the server hung up");
    answer.append(buffer.data(), count);
    const auto headerEnd = answer.find(kBlankLine);
    if (headerEnd == std::string::npos) continue;
    std::string body = answer.substr(headerEnd + kBlankLine.size());
    // The body may arrive in several reads, so reading goes on until it has the announced length.
    // stoul stops at the line's end.
    if (body.size() < std::stoul(answer.substr(answer.find(kLength) + kLength.size()))) continue;
    if (body.find("\"error\"") != std::string::npos) throw std::runtime_error(body);
    return body;
  }
}

}  // namespace bench
