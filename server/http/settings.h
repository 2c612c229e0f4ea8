#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "server/options.h"

namespace server {

// How the program meets the network.
struct Settings {
  std::filesystem::path dataDir;
  bool sandbox = false;
  std::string bind = "127.0.0.1";
  // 0 takes any free one.
  std::uint16_t port = 8470;
  std::uint16_t tlsPort = 8471;

  // The name in the URLs that clients get, unless those are given whole.
  std::string host;
  std::string plainUrl;
  std::string secureUrl;
  // With its key, in place of a self-signed one.
  std::string certificate;
  std::string privateKey;
  SmtpSettings smtp;
  std::string mailFrom;

  std::string hostName() const;
};

// Throws for a file that cannot be read, or that holds anything but known keys with texts.
void readSettingsFile(const std::filesystem::path& file, Settings& settings);

}  // namespace server
