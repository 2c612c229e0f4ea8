/*
 * Sends mail through a relay, or writes mails and pushes to an outbox below the data directory.
 * The factories at the end choose: mail goes to the relay when the options have SMTP settings and
 * to the outbox otherwise, while pushes go to a log there in either case. Both mailers build the
 * message in the same way, so a file in the outbox shows what a relay would get. Each send does
 * its work on the calling thread and throws when it fails.
 */
#include "server/delivery/couriers.h"

#include <fstream>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/json.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// For the whole exchange with the relay, so a send can hold its thread this long.
constexpr long kSmtpTimeoutSeconds = 30;

fs::path outboxOf(const Options& options) {
  fs::path outbox = options.dataDir / "outbox";
  fs::create_directories(outbox);
  // Set each time, so that an outbox which exists already is closed to others too.
  fs::permissions(outbox, fs::perms::owner_all);
  return outbox;
}

std::string messageOf(const Mail& mail, const std::string& from) {
  const std::string text = fmt::format(
      "From: Bramblix <{}>\nTo: <{}>\nSubject: {}\nDate: {:%a, %d %b %Y %H:%M:%S} +0000\nMIME-Version: 1.0\n"
      "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n{}",
      from, mail.to, mail.subject, fmt::gmtime(epochSeconds(mail.date)), mail.body);
  std::string message;
  // Mail lines end in CRLF, so each LF gets a CR before it. The body must come with bare LFs, as a
  // CRLF would turn into CR CR LF.
  for (const char c : text) {
    if (c == '\n') message += '\r';
    message += c;
  }
  return message;
}

class OutboxMailer : public Mailer {
 public:
  explicit OutboxMailer(const Options& options) : outbox_(outboxOf(options)), from_(options.mailFrom) {}

  void send(const Mail& mail) const override {
    // The eight random hex digits keep mails of the same second apart.
    const auto file = outbox_ / fmt::format("{}-{}.eml", epochSeconds(mail.date), base::hex(base::randomBytes(4)));
    if (!base::writeFile(file, messageOf(mail, from_), base::Readers::OwnerOnly)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

 private:
  fs::path outbox_;
  std::string from_;
};

class SmtpMailer : public Mailer {
 public:
  SmtpMailer(SmtpSettings settings, std::string from) : settings_(std::move(settings)), from_(std::move(from)) {}

  void send(const Mail& mail) const override {
    const std::string message = messageOf(mail, from_);
    std::string_view unsent = message;
    // libcurl does not copy this list, so it is declared before the handle and thus freed after
    // it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    const Handle curl = newHandle();
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, from_.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, takeFrom);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &unsent);
    if (const CURLcode code = curl_easy_perform(curl.get())) throw std::runtime_error(curl_easy_strerror(code));
  }

 private:
  using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

  // libcurl calls this for more until it returns 0, which ends the message. With room for 65536
  // bytes, 100000 go out as 65536, 34464 and then 0.
  static std::size_t takeFrom(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const std::size_t taken = unsent.copy(buffer, size * count);
    unsent.remove_prefix(taken);
    return taken;
  }

  // A new handle for each mail, so that sends on several threads share no connection state.
  Handle newHandle() const {
    Handle curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for timeouts, which do not mix with threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kSmtpTimeoutSeconds);
    // A password never travels in the clear; a relay that asks for none may do without TLS.
    const bool logsIn = !settings_.user.empty();
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(logsIn ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (logsIn) {
      curl_easy_setopt(curl.get(), CURLOPT_USERNAME, settings_.user.c_str());
      curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, settings_.password.c_str());
    }
    return curl;
  }

  SmtpSettings settings_;
  std::string from_;
};

class OutboxPushService : public PushService {
 public:
  explicit OutboxPushService(const Options& options) : file_(outboxOf(options) / "push.log") {}

  // The flush comes before the test, so that a failed write throws here and is not lost when the
  // stream closes.
  void send(const Push& push) const override {
    const base::Json line = {{"device_token", push.deviceToken},
                             {"device_type", push.deviceType},
                             {"text", push.text},
                             {"sound", push.sound}};
    // One appending write, so that lines from several threads stay whole.
    if (!(std::ofstream(file_, std::ios::app) << base::dumpJson(line) + '\n' << std::flush)) {
      throw std::runtime_error("cannot write " + file_.string());
    }
  }

 private:
  fs::path file_;
};

}  // namespace

std::unique_ptr<Mailer> makeMailer(const Options& options) {
  if (options.smtp) return std::make_unique<SmtpMailer>(*options.smtp, options.mailFrom);
  return std::make_unique<OutboxMailer>(options);
}

std::unique_ptr<PushService> makePushService(const Options& options) {
  return std::make_unique<OutboxPushService>(options);
}

}  // namespace server
