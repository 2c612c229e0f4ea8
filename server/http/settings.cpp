/*
 * Fills the settings from a JSON file through a table that maps each allowed key to its field, and
 * derives the host name for URLs. Values are stored as they are read, so a throw can leave some
 * fields already changed.
 */
#include "server/http/settings.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace server {

std::string Settings::hostName() const {
  if (!host.empty()) return host;
  // The wildcard addresses are for listening only; a client cannot be sent to them, so it gets the
  // loopback address.
  return bind == "0.0.0.0" || bind == "::" ? "127.0.0.1" : bind;
}

void readSettingsFile(const std::filesystem::path& file, Settings& settings) {
  const auto fail = [&file](std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), why));
  };
  const std::map<std::string, std::string*> fields = {
      {"host", &settings.host},
      {"plain_url", &settings.plainUrl},
      {"secure_url", &settings.secureUrl},
      {"certificate", &settings.certificate},
      {"private_key", &settings.privateKey},
      {"smtp_url", &settings.smtp.url},
      {"smtp_user", &settings.smtp.user},
      {"smtp_password", &settings.smtp.password},
      {"mail_from", &settings.mailFrom},
  };
  const auto json = base::readJsonFile(file);
  // `fail` always throws, so the loop below only sees an object.
  if (!json || !json->is_object()) fail("cannot be read as a JSON object");
  for (const auto& [key, value] : json->items()) {
    if (!fields.contains(key)) fail(fmt::format("there is no setting \"{}\"", key));
    if (!value.is_string()) fail(fmt::format("\"{}\" must be a text", key));
    *fields.at(key) = value.get<std::string>();
  }
  // True when exactly one of the two is given.
  if (settings.certificate.empty() != settings.privateKey.empty()) {
    fail(R"("certificate" and "private_key" go together)");
  }
  for (const std::string& url : {settings.plainUrl, settings.secureUrl}) {
    if (!url.empty() && !url.ends_with('/')) fail(url + " must end in \"/\"");
  }
}

}  // namespace server
