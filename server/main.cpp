/*
 * Reads the command line into one Settings and runs the server from it until a signal comes. The
 * order in run matters: the lock is taken before files are written, and the ports are opened
 * before the URLs that name them are made. An exception from any step ends the program with a
 * message and status 1.
 */
#include <csignal>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/resource.h>

#include "base/files.h"
#include "server/data/database.h"
#include "server/http/network.h"

namespace server {
namespace {

namespace fs = std::filesystem;

void log(std::string_view line) {
  // Built whole and written in one call, so that lines from two threads cannot mix.
  std::fputs(fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line).c_str(), stderr);
}

// Held until the process ends, however it does. ./play looks at it to see whether a server is running.
void lockDataDir(const fs::path& dataDir) {
  // Never closed, because the lock goes with the descriptor. O_CLOEXEC keeps a program started
  // from here from inheriting it and holding the lock after the server has ended.
  const int file = ::open((dataDir / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) throw std::runtime_error("cannot write in " + dataDir.string());
  // LOCK_NB makes a second server fail at once instead of waiting for the first to end.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("another server is using " + dataDir.string());
}

// Every waiting player holds a connection.
void allowManyConnections() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Raising the soft limit up to the hard one needs no privilege. A failure is passed over, and
  // the old limit stays.
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string urlOf(std::string_view scheme, const std::string& host, std::uint16_t port) {
  const bool isIpv6 = host.find(':') != std::string::npos;
  return fmt::format("{}://{}:{}/", scheme, isIpv6 ? '[' + host + ']' : host, port);
}

Options optionsOf(const Settings& settings, const CertificateFiles& files, Network& network) {
  Options options{.dataDir = settings.dataDir,
                  .assetDir = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
                  .sandbox = settings.sandbox,
                  .plainUrl = settings.plainUrl,
                  .secureUrl = settings.secureUrl,
                  .background = [&network](Lane lane, Job job) { network.runInBackground(lane, std::move(job)); },
                  .defer = [&network](std::function<void()> call) { network.defer(std::move(call)); },
                  .log = log};
  // The network is listening by now, so port() gives the real number even when 0 was configured.
  if (options.plainUrl.empty()) options.plainUrl = urlOf("http", settings.hostName(), network.port());
  if (options.secureUrl.empty()) options.secureUrl = urlOf("https", settings.hostName(), network.tlsPort());
  // Only the self-signed certificate is named here, since no client would know its issuer. The
  // path is absolute so that it does not depend on the working directory.
  if (settings.certificate.empty()) options.trustedCertificate = fs::absolute(files.certificate);
  if (!settings.smtp.url.empty()) options.smtp = settings.smtp;
  if (!settings.mailFrom.empty()) options.mailFrom = settings.mailFrom;
  return options;
}

void run(const Settings& settings) {
  makeDataDir(settings.dataDir);
  lockDataDir(settings.dataDir);
  allowManyConnections();
  // Otherwise, writing to a client that has gone could kill the process; now the write returns an
  // error.
  std::signal(SIGPIPE, SIG_IGN);

  const auto files = settings.certificate.empty() ? selfSignedCertificate(settings.dataDir, settings.hostName())
                                                  : CertificateFiles{settings.certificate, settings.privateKey};
  // Declared before the server, whose options hold references to it, and so destroyed after it.
  Network network(settings, files);
  Server server(optionsOf(settings, files, network));
  if (!base::writeFile(settings.dataDir / "client.json", server.clientConfiguration(), base::Readers::OwnerOnly)) {
    throw std::runtime_error("cannot write client.json");
  }
  log(fmt::format("listening on {}, port {} and TLS port {}{}", settings.bind, network.port(), network.tlsPort(),
                  settings.sandbox ? ", with the sandboxes" : ""));
  network.serve(server);
  log("stopped");
}

void describeOptions(CLI::App& app, Settings& settings) {
  app.set_version_flag("--version", "Bramblix server " BRAMBLIX_VERSION);
  app.add_option("--data-dir", settings.dataDir, "Where everything is kept")->type_name("DIR")->required();
  app.add_option("--port", settings.port, "The HTTP port; 0 for any free one")->capture_default_str();
  app.add_option("--tls-port", settings.tlsPort, "The HTTPS port; 0 for any free one")->capture_default_str();
  app.add_option("--bind", settings.bind, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
  app.add_flag("--sandbox", settings.sandbox, "Also play a social network and a store, open to anyone");
  // The file's keys and the other options set different fields, so their order on the command line
  // does not matter.
  app.add_option_function<std::string>(
         "--config", [&settings](const std::string& file) { readSettingsFile(file, settings); },
         "A JSON file of further settings; see docs/hosting.md")
      ->type_name("FILE");
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
  server::Settings settings;
  CLI::App app("The Bramblix game server");
  try {
    server::describeOptions(app, settings);
    app.parse(argc, argv);
    server::run(settings);
    return 0;
  } catch (const CLI::Success& request) {
    // Thrown for --help and --version, which print their text and give status 0. It is a
    // std::exception too, so it must be caught first.
    return app.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bramblix-server: {}\n", error.what());
    return 1;
  }
}
