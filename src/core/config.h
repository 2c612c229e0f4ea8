#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace core {

enum class Edition { Paid, Free };

inline constexpr std::string_view version = "2.0.0";
inline constexpr int api_version = 2;

// All off in the product.
struct DeveloperFlags {
  bool savehistory = false;
  bool samegame = false;
  bool playhistory = false;

  friend bool operator==(const DeveloperFlags&, const DeveloperFlags&) = default;
};

// The edition and the configuration settings; each text is the configuration file's key of the same name. Base URLs
// end in "/". A service whose address is empty is not available.
struct Config {
  bool is_premium = true;
  DeveloperFlags developer;

  std::string server;
  std::string secure;
  // A PEM file to trust beside the system's authorities.
  std::string certificate;

  std::string live_origin;
  std::string live_publish_key;
  std::string live_subscribe_key;

  std::string storage_url;
  std::string storage_endpoint;
  std::string storage_region;
  std::string storage_access_key_id;
  std::string storage_secret_key;

  std::string social_url;
  std::string social_picture_url;
  std::string social_app_id;
  std::string social_page_id;
  std::string social_page_url;
  std::string social_mobile_page_url;

  std::string twitter_url;
  std::string twitter_mobile_page_url;
  std::string twitter_handle;

  // Without a closing "/".
  std::string web_site;
  std::string support_site;

  // The sandbox store, and where an app's page lies in the real ones: the id follows the address.
  std::string store_url;
  std::string app_store_url;
  std::string google_play_url;

  // Of the running edition, the paid edition and our other game.
  std::string app_id;
  std::string bundle_id;
  std::string paid_app_id;
  std::string paid_bundle_id;
  std::string vellumix_app_id;
  std::string vellumix_bundle_id;

  std::string analytics_key;
  std::string push_sender;
  // By platform name; empty in the paid edition.
  std::map<std::string, std::string> AD_NETWORK_IDS;

  friend bool operator==(const Config&, const Config&) = default;
};

Config defaultConfig(Edition edition);

// `config` with the file's settings laid over it. Throws std::runtime_error, with one line that a player can read,
// for a file that is missing or is no JSON object, an unknown key or a wrong value.
Config withConfigFile(Config config, const std::filesystem::path& file);

}  // namespace core
