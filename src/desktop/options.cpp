/*
 * Turns the command line into the settings that the program starts with, or into a text to print.
 * Parsing first fills a plain record of what was given, and a second step resolves that against
 * the edition's defaults, the configuration file and the environment. Requests for help or the
 * version end before the second step, so they need neither a home directory nor a readable
 * configuration file.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/addresses.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Optional members tell an option that was left out from one that was given, so that the
// configured value can stand.
struct Arguments {
  std::optional<std::string> dataDirectory;
  std::optional<std::string> configFile;
  std::optional<std::string> server;
  std::optional<std::string> secure;
  std::optional<std::string> link;
  // The check on the option covers what the player types, not this default, which must itself be a
  // key of the device models.
  std::string device = "tall";
};

void declare(CLI::App& parser, Arguments& into) {
  // The parser takes an empty string as approval and anything else as the complaint.
  const auto webAddress = [](const std::string& url) {
    return std::string(isWebAddress(url) ? "" : "must begin with http:// or https://");
  };
  parser.add_option("--data-dir", into.dataDirectory, "Where to keep settings and matches")->type_name("DIR");
  parser.add_option("--config", into.configFile, "A JSON file of configuration settings")->type_name("FILE");
  parser.add_option("--server", into.server, "The server's address")->type_name("URL")->check(webAddress);
  parser.add_option("--secure", into.secure, "The server's secure address")->type_name("URL")->check(webAddress);
  parser.add_option("--open", into.link, "Open a link that a friend has sent")->type_name("URL");
  parser.add_option("--device", into.device, "The screen to play on; tall by default")
      ->type_name("NAME")
      ->check(CLI::IsMember(deviceModels()));
}

fs::path dataHome() {
  // A relative path here is passed over, as the XDG rules ask, and HOME is tried next.
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && fs::path(home).is_absolute()) return home;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw std::runtime_error("there is no home directory; name a folder with --data-dir");
}

std::string asBase(const std::string& url) {
  return url.ends_with('/') ? url : url + '/';
}

Options resolve(const Arguments& given, core::Edition edition) {
  core::Config config = core::defaultConfig(edition);
  // Later steps win: the file overrides the defaults, and the addresses from the command line
  // override the file.
  if (given.configFile) config = core::withConfigFile(std::move(config), *given.configFile);
  if (given.server) config.server = asBase(*given.server);
  if (given.secure) config.secure = asBase(*given.secure);
  return {.config = std::move(config),
          .device = deviceModels().at(given.device),
          .dataDirectory = given.dataDirectory ? fs::path(*given.dataDirectory) : dataHome() / programName(edition),
          .link = given.link};
}

}  // namespace

std::string programName(core::Edition edition) {
  return edition == core::Edition::Paid ? "bramblix" : "bramblix-free";
}

std::variant<Options, Information> parseCommandLine(std::span<const char* const> arguments, core::Edition edition) {
  CLI::App parser("Bramblix, a puzzle game for two.", programName(edition));
  Arguments given;
  declare(parser, given);
  parser.set_version_flag("--version", fmt::format("{} {}\n", programName(edition), core::version));
  // ./play puts its own options first, and the player's must win.
  for (CLI::Option* option : parser.get_options()) option->take_last();
  // The parser reports help and version by throwing as well. These two become results, while its
  // other errors, which derive from std::runtime_error, pass on to the caller.
  try {
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    return Information{parser.help()};
  } catch (const CLI::CallForVersion& version) {
    return Information{version.what()};
  }
  return resolve(given, edition);
}

}  // namespace desktop
