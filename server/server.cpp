/*
 * Carries a request from admission to its answer. dispatch runs the handler in a transaction,
 * joins the commit group and answers once the group reports whether the data was stored; the
 * notices, mail and log lines that the handler collected go out only after that. A handler may
 * instead return Listen, which hands the request to the live channel, or Later, whose work runs in
 * the background and then sends the same exchange through dispatch again with a new handler. That
 * work may run on another thread, so it must leave the dispatcher's state alone.
 */
#include "server/server.h"

#include <fmt/core.h>
#include <unistd.h>

#include "server/api/accounts.h"
#include "server/api/leaderboards.h"
#include "server/api/records.h"
#include "server/commit_group.h"
#include "server/data/replies.h"
#include "server/delivery/post_office.h"
#include "server/routes.h"

namespace server {
namespace {

// A request on its way to its answer.
struct Exchange {
  Request request;
  Respond respond;
  // Finishes it after work in the background; until then, the route's own handler serves.
  Handler resume;
  Outcome outcome;
  Aftermath aftermath;
};

Response maintenanceResponse() {
  return {.status = 503,
          .body = R"({"error":"The servers are under maintenance. We'll be back shortly.","maintenance":true})"};
}

Response failureResponse() {
  return errorResponse(500, "Something went wrong on the server. Please try again.");
}

RouteMatch admit(const Request& request, const Options& options) {
  const auto match = findRoute(request);
  // With the sandbox off, its routes answer just like paths that do not exist.
  if (!match || (match->route.needs & Route::kSandbox && !options.sandbox)) refuseUnknownPath();
  if (match->route.needs & Route::kTls && !request.secure) {
    throw Refusal(errorResponse(403, "This request needs a secure connection."));
  }
  if (request.body.size() > kLargestBody) throw Refusal(tooLargeResponse());
  return *match;
}

// A reply is remembered in the transaction that earned it, so that either both are stored or neither.
Outcome runSigned(Call& call, const Handler& handler) {
  call.user = accounts::authenticate(call);
  const auto fingerprint = fingerprintOf(call.request);
  if (!fingerprint) return handler(call);
  // A request that is sent again gets the first answer and its handler does not run twice.
  // Authentication comes first, so a remembered reply also goes only to a caller who passes it.
  if (auto body = findReply(call.db, *fingerprint, call.now)) return Response{.body = std::move(*body)};

  // Counted after authentication, so that only the handler's own changes matter.
  const int changesBefore = call.db.changeCount();
  Outcome outcome = handler(call);
  const auto* response = std::get_if<Response>(&outcome);
  // A reply that changed nothing can be worked out again and is not kept. Listen and Later are no
  // replies yet; a Later is looked at again when its second pass ends in a Response.
  if (response && call.db.changeCount() != changesBefore) {
    rememberReply(call.db, *fingerprint, response->body, call.now);
  }
  return outcome;
}

// A failure in the background is thrown again on the server's thread, where it is answered like any other.
Handler workOn(const Later& later) {
  try {
    return later.work();
  } catch (...) {
    // Because run calls this like a handler, a Refusal thrown by the work keeps its status and
    // other exceptions become a 500.
    return [failure = std::current_exception()](Call&) -> Outcome { std::rethrow_exception(failure); };
  }
}

}  // namespace

class Server::Dispatcher {
 public:
  explicit Dispatcher(Options options) : services_(std::move(options)) {}

  const Services& services() const { return services_; }

  void dispatch(const std::shared_ptr<Exchange>& exchange) {
    if (isUnderMaintenance()) return exchange->respond(maintenanceResponse());
    try {
      run(*exchange);
    } catch (Refusal& refusal) {
      // run was left before it handed over the aftermath, so a refused request sends out nothing.
      exchange->outcome = std::move(refusal.response);
    } catch (const std::exception& error) {
      log(fmt::format("{} {} failed: {}", exchange->request.method, exchange->request.path(), error.what()));
      // Some failures take the whole group with them, and then nobody else must join it.
      group_.commit();
      return exchange->respond(failureResponse());
    }
    group_.join([this, exchange](bool isStored) {
      if (!isStored) return exchange->respond(failureResponse());
      conclude(exchange);
    });
  }

  void tick() {
    const Time time = now();
    // Times are whole seconds, so calls at 5.2 and 5.9 seconds do the work once.
    if (std::exchange(lastTick_, time) == time) return;
    live_.tick(time);
    services_.attemptsByName.forgetExpired(time);
    services_.attemptsByAddress.forgetExpired(time);
    // Waits still end during maintenance; only the work on the database is put off.
    if (isUnderMaintenance()) return;
    try {
      group_.commit();
      closePastWeeks(time);
      forgetOldReplies(services_.db, time);
    } catch (const std::exception& error) {
      log(fmt::format("housekeeping failed: {}", error.what()));
    }
  }

 private:
  Time now() const { return std::chrono::floor<std::chrono::seconds>(services_.options.clock()); }
  void log(std::string_view line) const { services_.options.log(line); }
  // Looked up for each request, so creating or deleting the file takes effect without a restart.
  bool isUnderMaintenance() const { return ::access(maintenanceFile_.c_str(), F_OK) == 0; }

  void run(Exchange& exchange) {
    const RouteMatch match = admit(exchange.request, services_.options);
    // A second pass differs only in its handler: admission, and the signature where the route
    // needs one, are checked again.
    const Handler handler = exchange.resume ? exchange.resume : match.route.handler;
    Call call(services_, now(), exchange.request, match.id);
    // Must come before the group is opened, because it commits the group and uses a transaction of
    // its own. The handler then finds the old week closed.
    closePastWeeks(call.now);
    group_.open();
    Transaction transaction(services_.db);
    exchange.outcome = match.route.needs & Route::kSignature ? runSigned(call, handler) : handler(call);
    transaction.commit();
    exchange.aftermath = std::move(call.aftermath);
  }

  void conclude(const std::shared_ptr<Exchange>& exchange) {
    // Emptied here because the exchange may pass through dispatch again; if that pass is refused,
    // the old aftermath would otherwise go out twice.
    deliver(std::exchange(exchange->aftermath, {}));
    if (auto* response = std::get_if<Response>(&exchange->outcome)) {
      // The reply was remembered before this step, so a repeated one passes through here too and
      // comes out the same.
      if (response->contentType == kJsonType) response->body = unpackTiles(response->body);
      return exchange->respond(std::move(*response));
    }
    if (auto* listen = std::get_if<Listen>(&exchange->outcome)) {
      return live_.wait(listen->userId, listen->cursor, std::move(exchange->respond), now());
    }
    // The outer function does the work in the background, and the one it returns continues on the
    // server's thread. `later` is copied because the second pass overwrites the outcome.
    services_.options.background(Lane::Hashing, [this, exchange, later = std::get<Later>(exchange->outcome)] {
      return [this, exchange, resume = workOn(later)] {
        exchange->resume = resume;
        dispatch(exchange);
      };
    });
  }

  void closePastWeeks(Time time) {
    // openWeek_ is empty after a start, so the first request or tick always goes on to check for
    // weeks that ended meanwhile.
    if (openWeek_ == leaderboards::weekOf(time)) return;
    group_.commit();
    Context context(services_, time);
    Transaction transaction(services_.db);
    leaderboards::closePastWeeks(context);
    transaction.commit();
    // Set only after the commit: if closing fails, the next request or tick tries again.
    openWeek_ = leaderboards::weekOf(time);
    group_.afterDurable([this, aftermath = std::move(context.aftermath)](bool isStored) {
      if (isStored) deliver(aftermath);
    });
  }

  void deliver(const Aftermath& aftermath) {
    for (const std::string& line : aftermath.logLines) log(line);
    for (const Notice& notice : aftermath.notices) live_.publish(notice, now());
    for (const Push& push : aftermath.pushes) postOffice_.send(push);
    for (const Mail& mail : aftermath.mails) postOffice_.send(mail);
  }

  // Must stay the first member, since the ones below are built from it.
  Services services_;
  CommitGroup group_{services_};
  PostOffice postOffice_{services_.options};
  LiveChannel live_;
  std::string maintenanceFile_ = services_.options.dataDir / "maintenance";
  Time lastTick_;
  std::optional<std::int64_t> openWeek_;
};

Server::Server(Options options) : dispatcher_(std::make_unique<Dispatcher>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Dispatcher to delete it, and the header only
// declares it.
Server::~Server() = default;

void Server::handle(Request request, Respond respond) {
  dispatcher_->dispatch(std::make_shared<Exchange>(Exchange{std::move(request), std::move(respond)}));
}

void Server::tick() {
  dispatcher_->tick();
}

std::string Server::clientConfiguration() const {
  return dispatcher_->services().clientConfiguration();
}

}  // namespace server
