// What a connection does with the bytes that a client sends before a request is handed over, and when they fail. An
// input is those bytes. They are sent twice, on connections of their own: whole, to a server that answers at once,
// and in pieces of a few bytes, to one that answers later. What must hold, each time:
// - each request that is handed over is one that was sent, whole, in the order sent: its method, target and headers
//   as they stand, and its body as its length or its chunks give it, with the next request just after it;
// - each is answered, in order; after the last, either the client had said no more or the bytes are used up, or the
//   connection answers 400 or 413 and ends;
// - nothing is handed over twice, and nothing waits once the client has sent all;
// - both times, the same requests are handed over.

#include <algorithm>
#include <charconv>
#include <tuple>

#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <fmt/format.h>

#include "base/text.h"
#include "fuzz/target.h"
#include "server/http/connection.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// What went each way over one connection.
struct Wire {
  std::vector<std::string_view> pieces;
  std::size_t nextPiece = 0;
  std::string written;
  bool isShutDown = false;
};

// The server's end of a connection, in memory. The client sends its pieces and then closes its side.
class MemoryStream {
 public:
  using executor_type = asio::io_context::executor_type;

  MemoryStream(asio::io_context& io, Wire& wire) : io_(&io), wire_(&wire) {}

  executor_type get_executor() const { return io_->get_executor(); }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return asio::async_initiate<Token, void(beast::error_code, std::size_t)>(
        [this](auto handler, const Buffers& into) {
          std::size_t size = 0;
          beast::error_code error;
          if (wire_->nextPiece == wire_->pieces.size()) {
            error = asio::error::eof;
          } else {
            std::string_view& piece = wire_->pieces[wire_->nextPiece];
            size = asio::buffer_copy(into, asio::buffer(piece.data(), piece.size()));
            piece.remove_prefix(size);
            if (piece.empty()) ++wire_->nextPiece;
          }
          asio::post(get_executor(), beast::bind_front_handler(std::move(handler), error, size));
        },
        token, buffers);
  }

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return asio::async_initiate<Token, void(beast::error_code, std::size_t)>(
        [this](auto handler, const Buffers& from) {
          fuzz::require(!wire_->isShutDown, "nothing is written once the connection has ended");
          const std::size_t size = asio::buffer_size(from);
          const std::size_t start = wire_->written.size();
          wire_->written.resize(start + size);
          asio::buffer_copy(asio::buffer(wire_->written.data() + start, size), from);
          asio::post(get_executor(), beast::bind_front_handler(std::move(handler), beast::error_code(), size));
        },
        token, buffers);
  }

  // The time limit of a real stream, which ends what a client leaves unfinished; here the client always finishes.
  void expires_after(std::chrono::seconds) {}

  MemoryStream& socket() { return *this; }
  void shutdown(asio::socket_base::shutdown_type, beast::error_code&) { wire_->isShutDown = true; }

 private:
  asio::io_context* io_;
  Wire* wire_;
};

// Stands in for the server, and numbers its answers.
class Desk {
 public:
  Desk(asio::io_context& io, bool answersLater) : io_(io), answersLater_(answersLater) {}

  void handle(server::Request request, server::Respond respond) {
    requests.push_back(std::move(request));
    server::Response response{.body = answerTo(requests.size())};
    if (!answersLater_) return respond(std::move(response));
    asio::post(io_, [respond = std::move(respond), response = std::move(response)] { respond(response); });
  }

  static std::string answerTo(std::size_t number) { return fmt::format(R"({{"answer":{}}})", number); }

  std::vector<server::Request> requests;

 private:
  asio::io_context& io_;
  bool answersLater_;
};

struct Exchange {
  std::vector<server::Request> requests;
  std::string written;
  bool isShutDown = false;
};

Exchange exchange(std::vector<std::string_view> pieces, bool answersLater) {
  asio::io_context io;
  Wire wire{.pieces = std::move(pieces)};
  Desk desk(io, answersLater);
  std::weak_ptr<void> connection;
  {
    auto made = std::make_shared<server::Connection<MemoryStream, Desk>>(MemoryStream(io, wire), "peer", desk);
    connection = made;
    made->start();
  }
  io.run();
  fuzz::require(connection.expired(), "nothing waits once the client has sent all and closed");
  return {.requests = std::move(desk.requests), .written = std::move(wire.written), .isShutDown = wire.isShutDown};
}

// A few bytes at a time, as a slow network brings them; how many is the input's own choice.
std::vector<std::string_view> piecesOf(std::string_view input) {
  std::vector<std::string_view> pieces;
  std::size_t seed = std::hash<std::string_view>()(input);
  while (!input.empty()) {
    const std::size_t size = std::min<std::size_t>(input.size(), 1 + seed % 40);
    pieces.push_back(input.substr(0, size));
    input.remove_prefix(size);
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    seed ^= seed >> 29;
  }
  return pieces;
}

std::string trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find_last_not_of(" \t") + 1 - start));
}

// Reads what the client sent, to compare with what was handed over, and says where each request ends.
class Sent {
 public:
  explicit Sent(std::string_view bytes) : bytes_(bytes) {}

  std::size_t end() const { return at_; }

  // Returns the version of HTTP that the request names, as ten times its major number plus its minor one.
  int check(const server::Request& request) {
    const std::string line = fmt::format("{} {} HTTP/", request.method, request.target);
    fuzz::require(bytes_.substr(at_).starts_with(line), "a request is handed over with the method and target sent");
    const std::string_view version = bytes_.substr(at_ + line.size(), 3);
    const auto headerEnd = bytes_.find("\r\n\r\n", at_);
    fuzz::require(headerEnd != std::string_view::npos, "a request is handed over only when its header is whole");
    server::Headers fields = fieldsIn(bytes_.find("\r\n", at_) + 2, headerEnd + 2);
    at_ = headerEnd + 4;
    // A request that names a transfer coding is handed over only when the last is chunked.
    const bool isChunked = std::ranges::any_of(
        request.headers, [](const auto& field) { return base::asciiLower(field.first) == "transfer-encoding"; });
    if (!isChunked) {
      fuzz::require(bytes_.substr(at_, request.body.size()) == request.body, "a body is handed over as it was sent");
      at_ += request.body.size();
    } else {
      fuzz::require(chunkedBody() == request.body, "a chunked body is handed over as its chunks give it");
      // The fields of the trailer count as the header's.
      const std::size_t trailerEnd = bytes_.substr(at_).starts_with("\r\n") ? at_ : bytes_.find("\r\n\r\n", at_) + 2;
      fuzz::require(trailerEnd != std::string_view::npos + 2, "a trailer is handed over only when it is whole");
      std::ranges::move(fieldsIn(at_, trailerEnd), std::back_inserter(fields));
      at_ = trailerEnd + 2;
    }
    fuzz::require(request.headers == inOrderOfNames(fields), "a request is handed over with the fields sent");
    for (const auto& [name, value] : request.headers) {
      fuzz::require(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                    "no field holds a line break or a zero byte");
    }
    return (version[0] - '0') * 10 + version[2] - '0';
  }

 private:
  // The lines in [start, end). A field may be folded over several lines: its value is then their non-empty parts,
  // trimmed and joined by blanks.
  server::Headers fieldsIn(std::size_t start, std::size_t end) const {
    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
    for (std::size_t at = start; at < end;) {
      const std::size_t lineEnd = bytes_.find("\r\n", at);
      const std::string_view line = bytes_.substr(at, lineEnd - at);
      if (!lines.empty() && (line.starts_with(' ') || line.starts_with('\t'))) {
        lines.back().second.push_back(trimmed(line));
      } else {
        const auto colon = std::min(line.find(':'), line.size());
        lines.push_back({std::string(line.substr(0, colon)), {trimmed(line.substr(colon + 1))}});
      }
      at = lineEnd + 2;
    }
    server::Headers fields;
    for (auto& [name, parts] : lines) {
      std::erase(parts, "");
      fields.emplace_back(name, fmt::format("{}", fmt::join(parts, " ")));
    }
    return fields;
  }

  // Fields of the same name, whatever its case, stand together, in the order sent, where the first of them stood.
  static server::Headers inOrderOfNames(const server::Headers& fields) {
    server::Headers ordered;
    for (const auto& field : fields) {
      const auto last = std::find_if(ordered.rbegin(), ordered.rend(), [&](const auto& earlier) {
        return base::asciiLower(earlier.first) == base::asciiLower(field.first);
      });
      ordered.insert(last == ordered.rend() ? ordered.end() : last.base(), field);
    }
    return ordered;
  }

  std::string chunkedBody() {
    std::string body;
    for (;;) {
      const std::size_t lineEnd = bytes_.find("\r\n", at_);
      fuzz::require(lineEnd != std::string_view::npos, "a chunked body is handed over only when it is whole");
      const std::string_view line = bytes_.substr(at_, lineEnd - at_);
      std::uint64_t size = 0;
      std::from_chars(line.data(), line.data() + line.size(), size, 16);
      at_ = lineEnd + 2;
      if (size == 0) return body;
      body += bytes_.substr(at_, size);
      at_ += size + 2;
    }
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::vector<http::response<http::string_body>> answersIn(std::string_view written) {
  std::vector<http::response<http::string_body>> answers;
  beast::error_code error;
  while (!written.empty()) {
    http::response_parser<http::string_body> parser;
    parser.eager(true);
    const std::size_t used = parser.put(asio::buffer(written.data(), written.size()), error);
    fuzz::require(!error && parser.is_done(), "every answer is whole");
    written.remove_prefix(used);
    answers.push_back(parser.release());
  }
  return answers;
}

// The client said that it would send no more after this request. Of several Connection fields, the parser reads the
// first alone.
bool endsConnection(const server::Request& request, int version) {
  std::vector<std::string> options;
  for (const std::string& option : base::split(request.header("Connection"), ",")) {
    options.push_back(base::asciiLower(trimmed(option)));
  }
  const auto says = [&](std::string_view option) { return std::ranges::find(options, option) != options.end(); };
  return request.method == "HEAD" || says("close") || (version < 11 && !says("keep-alive"));
}

bool isSame(const server::Request& one, const server::Request& other) {
  return std::tie(one.method, one.target, one.headers, one.body) ==
         std::tie(other.method, other.target, other.headers, other.body);
}

void checkExchange(const Exchange& exchange, std::string_view input) {
  Sent sent(input);
  bool hasEnded = false;
  for (const server::Request& request : exchange.requests) {
    fuzz::require(!hasEnded, "nothing is handed over after the client has said no more");
    hasEnded = endsConnection(request, sent.check(request));
  }
  std::vector<int> statuses;
  std::vector<std::string> bodies;
  for (const auto& answer : answersIn(exchange.written)) {
    if (answer.result() == http::status::continue_) continue;
    statuses.push_back(answer.result_int());
    bodies.push_back(answer.body());
  }
  const std::size_t handed = exchange.requests.size();
  for (std::size_t i = 0; i < handed; ++i) {
    fuzz::require(i < statuses.size() && bodies[i] == Desk::answerTo(i + 1), "each request is answered, in order");
  }
  if (hasEnded || sent.end() == input.size()) {
    fuzz::require(statuses.size() == handed, "a connection that ends as the client said answers nothing more");
    fuzz::require(exchange.isShutDown == hasEnded, "a connection ends when the client says so");
    return;
  }
  fuzz::require(statuses.size() == handed + 1 && (statuses.back() == 400 || statuses.back() == 413),
                "bytes that are not a whole request are answered with 400 or 413");
  fuzz::require(exchange.isShutDown, "and the connection ends");
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const Exchange whole = exchange({input}, false);
  checkExchange(whole, input);
  const Exchange inPieces = exchange(piecesOf(input), true);
  checkExchange(inPieces, input);
  // Only what is refused may differ: bytes that are no request may be found out at once, or only at the limit of a
  // header's size, when a slow client has sent that much.
  fuzz::require(std::ranges::equal(inPieces.requests, whole.requests, isSame),
                "the bytes in pieces are handed over as the bytes whole");
  return {};
}
