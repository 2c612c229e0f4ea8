#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "server/server.h"

// Slow to compile: only network.cpp and the fuzz target of the framing include this.
namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using PlainStream = beast::basic_stream<asio::ip::tcp, asio::io_context::executor_type>;
using SecureStream = beast::ssl_stream<PlainStream>;

// One client's requests, one after the other, each handed whole to the server. It lives as long as something is
// pending on it.
template <class Stream, class Handler = Server>
class Connection : public std::enable_shared_from_this<Connection<Stream, Handler>> {
 public:
  Connection(Stream stream, std::string peer, Handler& server)
      : stream_(std::move(stream)), peer_(std::move(peer)), server_(server) {}

  void start() {
    if constexpr (kSecure) {
      startTimeLimit();
      stream_.async_handshake(asio::ssl::stream_base::server, then(&Connection::readHeader));
    } else {
      readHeader();
    }
  }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;
  static constexpr std::uint32_t kLargestHeader = 8 * 1024;
  static constexpr std::chrono::seconds kTimeLimit{60};

  // A completion that goes on with `step`. One type for all, so that each kind of operation is compiled once.
  struct Next {
    void operator()(beast::error_code error, std::size_t = 0) const {
      if (error) return connection->fail(error);
      (connection.get()->*step)();
    }

    std::shared_ptr<Connection> connection;
    void (Connection::*step)();
  };

  Next then(void (Connection::*step)()) { return {this->shared_from_this(), step}; }

  void startTimeLimit() { beast::get_lowest_layer(stream_).expires_after(kTimeLimit); }

  void readHeader() {
    response_ = {};
    parser_.emplace();
    parser_->header_limit(kLargestHeader);
    parser_->body_limit(kLargestBody);
    startTimeLimit();
    http::async_read_header(stream_, buffer_, *parser_, HeaderRead{this->shared_from_this()});
  }

  // The parser's limit counts only the fields that it has not yet taken out of the buffer, so a header that came in
  // larger reads could pass it; the size of the whole header is known only here.
  struct HeaderRead {
    void operator()(beast::error_code error, std::size_t size) const {
      if (!error && size > kLargestHeader) error = http::error::header_limit;
      Next{connection, &Connection::inviteBody}(error);
    }

    std::shared_ptr<Connection> connection;
  };

  void inviteBody() {
    // Without "chunked" as its last coding, nothing tells where the body ends, and the bytes after the header could
    // be taken for another request.
    if (parser_->get().count(http::field::transfer_encoding) > 0 && !parser_->chunked()) {
      return fail(http::error::bad_transfer_encoding);
    }
    if (!beast::iequals(parser_->get()[http::field::expect], "100-continue")) return readBody();
    response_.result(http::status::continue_);
    http::async_write(stream_, response_, then(&Connection::readBody));
  }

  void readBody() {
    if (parser_->is_done()) return handOver();
    http::async_read(stream_, buffer_, *parser_, then(&Connection::handOver));
  }

  void handOver() {
    auto message = parser_->release();
    parser_.reset();
    Request request{.method = message.method_string(),
                    .target = message.target(),
                    .body = std::move(message.body()),
                    .secure = kSecure,
                    .peer = peer_};
    for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
    // The answer to HEAD has a body like any other, which only closing keeps from being taken for the next answer.
    const bool keepAlive = message.keep_alive() && message.method() != http::verb::head;
    server_.handle(std::move(request), [self = this->shared_from_this(), keepAlive](Response response) {
      self->send(std::move(response), keepAlive);
    });
  }

  void send(Response response, bool keepAlive) {
    response_.result(response.status);
    response_.set(http::field::content_type, response.contentType);
    response_.set(http::field::cache_control, "no-store");
    response_.set("X-Content-Type-Options", "nosniff");
    response_.keep_alive(keepAlive);
    response_.body() = std::move(response.body);
    response_.prepare_payload();
    startTimeLimit();
    http::async_write(stream_, response_, then(keepAlive ? &Connection::readHeader : &Connection::finish));
  }

  // Closing with input unread would reset the connection, and could take the answer with it.
  void finish() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(asio::socket_base::shutdown_send, ignored);
    discardInput();
  }

  void discardInput() {
    beast::get_lowest_layer(stream_).async_read_some(buffer_.prepare(kLargestHeader), then(&Connection::discardInput));
  }

  void fail(beast::error_code error) {
    const bool isBadHttp = error.category() == make_error_code(http::error::bad_method).category();
    if (!isBadHttp || error == http::error::end_of_stream) return;
    const bool isTooLarge = error == http::error::body_limit || error == http::error::header_limit;
    send(isTooLarge ? tooLargeResponse() : errorResponse(400, "That is not a valid request."), false);
  }

  Stream stream_;
  std::string peer_;
  Handler& server_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
};

}  // namespace server
