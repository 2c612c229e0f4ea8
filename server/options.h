#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/digest.h"

namespace server {

// Slow work that may run on any thread. What it returns must then be called on the server's own thread.
using Job = std::function<std::function<void()>()>;

// Kept apart, so that a slow mail server holds up no sign-in. Syncs of the database's log run one at a time.
enum class Lane { Hashing, Delivery, Sync };

struct SmtpSettings {
  // "smtps://host", or "smtp://host:587" for STARTTLS.
  std::string url;
  std::string user;
  std::string password;
};

struct Options {
  std::filesystem::path dataDir;
  // A SQLite URI that names the database instead of the file in the data folder, such as "file:/NAME?vfs=memdb" for one
  // in memory that lasts as long as any connection to it is open.
  std::string databaseUri;
  // The built assets, for the few pictures that the server hands out.
  std::filesystem::path assetDir;
  // Also plays a social network and a store.
  bool sandbox = false;

  // As clients reach the server; each ends in "/".
  std::string plainUrl = "http://bramblix.test/";
  std::string secureUrl = "https://bramblix.test/";
  // Empty when the system's authorities vouch for ours.
  std::filesystem::path trustedCertificate;

  // Without it, mail is written to the outbox.
  std::optional<SmtpSettings> smtp;
  std::string mailFrom = "bramblix@localhost";

  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  std::function<void(Lane, Job)> background = [](Lane, const Job& job) { job()(); };
  // Calls a function on the server's thread once the requests that have already arrived are handled, which lets them
  // share one write to the disk.
  std::function<void(std::function<void()>)> defer = [](const std::function<void()>& call) { call(); };
  std::function<void(std::string_view)> log = [](std::string_view) {};

  // For tests, which want speed and the same boards every time.
  base::HashCost hashCost = base::HashCost::Interactive;
  bool syncToDisk = true;
  std::optional<std::uint64_t> dealSeed;
};

}  // namespace server
