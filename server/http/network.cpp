/*
 * Runs the server on one thread, whose event loop accepts clients on both ports, serves their
 * connections and ticks the server, while slow jobs go to a thread pool for their lane. What a job
 * returns is posted back to the loop, so it never runs at the same time as a request or a tick. A
 * signal stops the loop, and serve then winds the pools down before it returns.
 */
#include "server/http/network.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/core.h>

#include "server/http/connection.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Tcp = asio::ip::tcp;
using Socket = PlainStream::socket_type;

// Each hash takes 64 MB while it runs.
constexpr int kHashingThreads = 3;
constexpr int kDeliveryThreads = 2;

asio::ssl::context tlsContextOf(const CertificateFiles& files) try {
  asio::ssl::context context(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  context.use_certificate_chain_file(files.certificate);
  // OpenSSL compares the key with the certificate already loaded, so a pair that does not match
  // can fail here, at the start, and not in every handshake.
  context.use_private_key_file(files.privateKey, asio::ssl::context::pem);
  return context;
} catch (const boost::system::system_error& error) {
  throw std::runtime_error(fmt::format("cannot use {} with its key: {}", files.certificate.string(), error.what()));
}

class Listener {
 public:
  using OnClient = std::function<void(Socket, std::string peer)>;

  // The try takes in the initialisers, where the address is parsed and the port is bound.
  Listener(asio::io_context& io, const std::string& address, std::uint16_t port) try
      : io_(io), acceptor_(io, {asio::ip::make_address(address), port}), pause_(io) {
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
  }

  // Asked of the socket, so that a configured 0 gives the port that the system chose.
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

  void accept(const OnClient& onClient) {
    // `peer_` is shared by all accepts. Only one is pending at a time, and the address is copied
    // out before the next begins.
    acceptor_.async_accept(io_, peer_, [this, onClient](beast::error_code error, Socket socket) {
      if (error) return acceptLater(onClient);
      // A failure lands in `error` and is passed over: the connection then merely works without
      // the option.
      socket.set_option(Tcp::no_delay(true), error);
      onClient(std::move(socket), peer_.address().to_string());
      accept(onClient);
    });
  }

 private:
  // Out of file descriptors, most likely: trying again at once would spin.
  void acceptLater(const OnClient& onClient) {
    pause_.expires_after(100ms);
    pause_.async_wait([this, onClient](beast::error_code) { accept(onClient); });
  }

  asio::io_context& io_;
  Tcp::acceptor acceptor_;
  Tcp::endpoint peer_;
  asio::steady_timer pause_;
};

template <class Stream>
void startConnection(Stream stream, std::string peer, Server& server) {
  // No pointer is kept here: the operation that start() leaves pending owns the connection. It has
  // to be a shared_ptr already, since start() calls shared_from_this().
  std::make_shared<Connection<Stream>>(std::move(stream), std::move(peer), server)->start();
}

}  // namespace

struct Network::Loop {
  Loop(const Settings& settings, const CertificateFiles& files)
      : tls(tlsContextOf(files)),
        plain(io, settings.bind, settings.port),
        secure(io, settings.bind, settings.tlsPort) {}

  asio::thread_pool& poolOf(Lane lane) {
    switch (lane) {
      case Lane::Hashing: return hashing;
      case Lane::Delivery: return delivery;
      case Lane::Sync: return sync;
    }
    std::abort();
  }

  void keepTicking(Server& server) {
    server.tick();
    // Counted from the end of the tick, so a slow tick delays the next one and ticks never pile
    // up.
    ticker.expires_after(1s);
    ticker.async_wait([this, &server](beast::error_code) { keepTicking(server); });
  }

  asio::ssl::context tls;
  // Before the signals, the timer and the listeners, which are built on it and must be destroyed
  // first.
  asio::io_context io{1};
  asio::signal_set signals{io, SIGTERM, SIGINT};
  asio::steady_timer ticker{io};
  Listener plain;
  Listener secure;
  asio::thread_pool hashing{kHashingThreads};
  asio::thread_pool delivery{kDeliveryThreads};
  // One thread, so sync jobs run one after the other.
  asio::thread_pool sync{1};
};

Network::Network(const Settings& settings, const CertificateFiles& files)
    : loop_(std::make_unique<Loop>(settings, files)) {}

Network::~Network() = default;

std::uint16_t Network::port() const {
  return loop_->plain.port();
}

std::uint16_t Network::tlsPort() const {
  return loop_->secure.port();
}

// The job holds a connection, so it goes back with its result, to end on the connection's own thread.
void Network::runInBackground(Lane lane, Job job) {
  asio::post(loop_->poolOf(lane), [this, job = std::move(job)]() mutable {
    auto finish = job();
    // Once the loop has stopped, a job can still run, but what it returns is no longer called.
    asio::post(loop_->io, [finish = std::move(finish), job = std::move(job)] { finish(); });
  });
}

void Network::defer(std::function<void()> call) {
  asio::post(loop_->io, std::move(call));
}

void Network::serve(Server& server) {
  Loop& loop = *loop_;
  loop.plain.accept([&](Socket socket, std::string peer) {
    startConnection(PlainStream(std::move(socket)), std::move(peer), server);
  });
  loop.secure.accept([&](Socket socket, std::string peer) {
    startConnection(SecureStream(std::move(socket), loop.tls), std::move(peer), server);
  });
  loop.signals.async_wait([&](beast::error_code, int) { loop.io.stop(); });
  loop.keepTicking(server);
  // Accepts and the ticker are always pending, so this returns only when the loop is stopped.
  loop.io.run();

  // Drops the hashes still in the queue. The other two pools are joined without a stop, which lets
  // their queued jobs run to the end.
  loop.hashing.stop();
  loop.hashing.join();
  loop.sync.join();
  loop.delivery.join();
}

}  // namespace server
