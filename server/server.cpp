#include "server/server.h"

#include <fmt/core.h>
#include <unistd.h>

#include "server/api/accounts.h"
#include "server/api/leaderboards.h"
#include "server/data/replies.h"
#include "server/routes.h"

namespace server {
namespace {

// A request with the one who waits for its answer.
struct Exchange {
  Request request;
  Respond respond;
};

Response maintenanceResponse() {
  return {.status = 503,
          .body = R"({"error":"The servers are under maintenance. We'll be back shortly.","maintenance":true})"};
}

Response failureResponse() {
  return errorResponse(500, "Something went wrong on the server. Please try again.");
}

}  // namespace

class Server::Dispatcher {
 public:
  explicit Dispatcher(Options options)
      : services_(std::move(options)),
        maintenanceFile_(services_.options.dataDir / "maintenance"),
        mailer_(makeMailer(services_.options)),
        pushService_(makePushService(services_.options)) {}

  const Services& services() const { return services_; }

  // `handler` finishes a request that went to the background; without one, the route's own begins it.
  void dispatch(const std::shared_ptr<Exchange>& exchange, const Handler& handler = nullptr) {
    Outcome outcome = outcomeOf(exchange->request, handler);
    if (auto* response = std::get_if<Response>(&outcome)) return exchange->respond(std::move(*response));
    if (auto* listen = std::get_if<Listen>(&outcome)) {
      return live_.wait(listen->userId, listen->cursor, std::move(exchange->respond), now());
    }
    services_.options.background(Lane::Hashing, [this, exchange, later = std::get<Later>(std::move(outcome))] {
      return [this, exchange, next = workOn(later)] { dispatch(exchange, next); };
    });
  }

  void tick() {
    const Time time = now();
    if (std::exchange(lastTick_, time) == time) return;
    live_.tick(time);
    services_.attemptsByName.forgetExpired(time);
    services_.attemptsByAddress.forgetExpired(time);
    if (isUnderMaintenance()) return;
    try {
      closePastWeeks(time);
      forgetOldReplies(services_.db, time);
    } catch (const std::exception& error) {
      services_.options.log(fmt::format("housekeeping failed: {}", error.what()));
    }
  }

 private:
  Time now() const { return std::chrono::floor<std::chrono::seconds>(services_.options.clock()); }

  bool isUnderMaintenance() const { return ::access(maintenanceFile_.c_str(), F_OK) == 0; }

  // A failure in the background is thrown again on the server's thread, where it is answered like any other.
  static Handler workOn(const Later& later) {
    try {
      return later.work();
    } catch (...) {
      return [failure = std::current_exception()](Call&) -> Outcome { std::rethrow_exception(failure); };
    }
  }

  Outcome outcomeOf(const Request& request, const Handler& handler) {
    if (isUnderMaintenance()) return maintenanceResponse();
    try {
      const RouteMatch match = admit(request);
      const Time time = now();
      closePastWeeks(time);
      Call call(services_, time, request, match.id);
      Transaction transaction(services_.db);
      const Handler& step = handler ? handler : match.route.handler;
      Outcome outcome = match.route.needs & Route::kSignature ? runSigned(call, step) : step(call);
      transaction.commit();
      deliver(call);
      return outcome;
    } catch (Refusal& refusal) {
      return std::move(refusal.response);
    } catch (const std::exception& error) {
      services_.options.log(fmt::format("{} {} failed: {}", request.method, request.path(), error.what()));
      return failureResponse();
    }
  }

  RouteMatch admit(const Request& request) const {
    const auto match = findRoute(request);
    if (!match || (match->route.needs & Route::kSandbox && !services_.options.sandbox)) refuseUnknownPath();
    if (match->route.needs & Route::kTls && !request.secure) {
      throw Refusal(errorResponse(403, "This request needs a secure connection."));
    }
    if (request.body.size() > kLargestBody) throw Refusal(tooLargeResponse());
    return *match;
  }

  // A reply is remembered in the transaction that earned it, so that either both are stored or neither.
  static Outcome runSigned(Call& call, const Handler& handler) {
    call.user = accounts::authenticate(call);
    const auto fingerprint = fingerprintOf(call.request);
    if (!fingerprint) return handler(call);
    if (auto body = findReply(call.db, *fingerprint, call.now)) return Response{.body = std::move(*body)};

    const int changesBefore = call.db.changeCount();
    Outcome outcome = handler(call);
    const auto* response = std::get_if<Response>(&outcome);
    if (response && call.db.changeCount() != changesBefore)
      rememberReply(call.db, *fingerprint, response->body, call.now);
    return outcome;
  }

  void closePastWeeks(Time time) {
    if (openWeek_ == leaderboards::weekOf(time)) return;
    Context context(services_, time);
    Transaction transaction(services_.db);
    leaderboards::closePastWeeks(context);
    transaction.commit();
    openWeek_ = leaderboards::weekOf(time);
    deliver(context);
  }

  void deliver(const Context& committed) {
    const Aftermath& aftermath = committed.aftermath;
    for (const std::string& line : aftermath.logLines) services_.options.log(line);
    for (const Notice& notice : aftermath.notices) live_.publish(notice, committed.now);
    for (const Push& push : aftermath.pushes)
      sendInBackground("push message", [this, push] { pushService_->send(push); });
    for (const Mail& mail : aftermath.mails) sendInBackground("mail", [this, mail] { mailer_->send(mail); });
  }

  void sendInBackground(const char* what, std::function<void()> send) {
    services_.options.background(Lane::Delivery, [this, what, send = std::move(send)]() -> std::function<void()> {
      try {
        send();
        return [] {};
      } catch (const std::exception& error) {
        return [this, line = fmt::format("a {} was lost: {}", what, error.what())] { services_.options.log(line); };
      }
    });
  }

  Services services_;
  std::string maintenanceFile_;
  std::unique_ptr<Mailer> mailer_;
  std::unique_ptr<PushService> pushService_;
  LiveChannel live_;
  Time lastTick_;
  std::optional<std::int64_t> openWeek_;
};

Server::Server(Options options) : dispatcher_(std::make_unique<Dispatcher>(std::move(options))) {}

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
