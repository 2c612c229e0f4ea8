/*
 * Supplies the built-in settings of each edition and lays a JSON file over them. withConfigFile
 * walks the keys of the file; setText finds each in kKeys, checks the value by the kind given
 * there and writes it to the member. AD_NETWORK_IDS holds an object instead of a text and has a
 * function of its own. Any fault ends in refuse, which throws, so no partly changed Config is
 * returned. The edition and the developer flags have no key and cannot be set from a file.
 */
#include "core/config.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace core {
namespace {

// How strictly faultOf checks: Text takes any string, Address needs a web scheme at the start, and
// BaseUrl needs a closing slash as well.
enum class Kind { Text, Address, BaseUrl };

struct Key {
  std::string_view name;
  // A pointer to member, so that one assignment in setText can reach any text field of Config.
  std::string Config::*member;
  Kind kind = Kind::Text;
};

// A setting without a row here is refused as unknown. The two app page addresses are plain texts:
// their defaults end in "id" and "id=", which BaseUrl would turn down.
constexpr auto kKeys = std::to_array<Key>({
    {"server", &Config::server, Kind::BaseUrl},
    {"secure", &Config::secure, Kind::BaseUrl},
    {"certificate", &Config::certificate},
    {"live_origin", &Config::live_origin, Kind::BaseUrl},
    {"live_publish_key", &Config::live_publish_key},
    {"live_subscribe_key", &Config::live_subscribe_key},
    {"storage_url", &Config::storage_url, Kind::BaseUrl},
    {"storage_endpoint", &Config::storage_endpoint, Kind::BaseUrl},
    {"storage_region", &Config::storage_region},
    {"storage_access_key_id", &Config::storage_access_key_id},
    {"storage_secret_key", &Config::storage_secret_key},
    {"social_url", &Config::social_url, Kind::BaseUrl},
    {"social_picture_url", &Config::social_picture_url, Kind::BaseUrl},
    {"social_app_id", &Config::social_app_id},
    {"social_page_id", &Config::social_page_id},
    {"social_page_url", &Config::social_page_url, Kind::Address},
    {"social_mobile_page_url", &Config::social_mobile_page_url, Kind::Address},
    {"twitter_url", &Config::twitter_url, Kind::BaseUrl},
    {"twitter_mobile_page_url", &Config::twitter_mobile_page_url, Kind::Address},
    {"twitter_handle", &Config::twitter_handle},
    {"web_site", &Config::web_site, Kind::Address},
    {"support_site", &Config::support_site, Kind::Address},
    {"store_url", &Config::store_url, Kind::BaseUrl},
    {"app_store_url", &Config::app_store_url},
    {"google_play_url", &Config::google_play_url},
    {"app_id", &Config::app_id},
    {"bundle_id", &Config::bundle_id},
    {"paid_app_id", &Config::paid_app_id},
    {"paid_bundle_id", &Config::paid_bundle_id},
    {"vellumix_app_id", &Config::vellumix_app_id},
    {"vellumix_bundle_id", &Config::vellumix_bundle_id},
    {"analytics_key", &Config::analytics_key},
    {"push_sender", &Config::push_sender},
});

// Does not return, which lets callers use the checked value straight after the test.
[[noreturn]] void refuse(const std::filesystem::path& file, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

// What is wrong with the value; empty when nothing is.
std::string_view faultOf(const base::Json& value, Kind kind) {
  if (!value.is_string()) return "must be a text";
  const auto& text = value.get_ref<const std::string&>();
  if (kind == Kind::Text || text.empty()) return {};
  if (!text.starts_with("http://") && !text.starts_with("https://")) return "must begin with http:// or https://";
  if (kind == Kind::BaseUrl && !text.ends_with('/')) return "must end in \"/\"";
  return {};
}

void setText(Config& config, const std::string& name, const base::Json& value, const std::filesystem::path& file) {
  const auto key = std::ranges::find(kKeys, name, &Key::name);
  // The unknown name comes from the file, so it is written as a JSON string: a line break in it
  // comes out escaped and the message stays on one line.
  if (key == kKeys.end()) refuse(file, fmt::format("there is no setting {}", base::dumpJson(name)));
  const std::string_view fault = faultOf(value, key->kind);
  if (!fault.empty()) refuse(file, fmt::format("\"{}\" {}", name, fault));
  config.*key->member = value.get<std::string>();
}

void setAdNetworkIds(Config& config, const base::Json& value, const std::filesystem::path& file) {
  // The object test must come first, since the walk over the elements relies on it. An empty
  // object passes.
  if (!value.is_object() || !std::all_of(value.begin(), value.end(), [](const auto& id) { return id.is_string(); })) {
    refuse(file, "\"AD_NETWORK_IDS\" must be an object of texts");
  }
  // The paid edition checks the value but ignores it. Otherwise the whole map is replaced: a file
  // that names only "Android" removes the built-in "iPhone OS" id.
  if (!config.is_premium) value.get_to(config.AD_NETWORK_IDS);
}

Config paidEdition() {
  // Members not named here keep their defaults: is_premium stays true, and texts such as store_url
  // stay empty. The names must follow the order of declaration in Config.
  return {
      .server = "http://127.0.0.1:8470/",
      .secure = "https://127.0.0.1:8471/",
      .live_origin = "http://127.0.0.1:8470/live/",
      .storage_url = "http://127.0.0.1:8470/storage/bramblix/",
      .storage_endpoint = "https://127.0.0.1:8471/storage/",
      .social_app_id = "402817365190284",
      .social_page_id = "517204938261457",
      .social_page_url = "https://social.example/bramblix",
      .social_mobile_page_url = "https://m.social.example/bramblix",
      .twitter_url = "https://microblog.example/",
      .twitter_mobile_page_url = "https://mobile.microblog.example/bramblix",
      .twitter_handle = "@bramblix",
      .web_site = "https://bramblix.example",
      .support_site = "https://support.bramblix.example",
      .app_store_url = "https://apps.example/app/id",
      .google_play_url = "https://play.example/details?id=",
      .app_id = "900417201",
      .bundle_id = "example.bramblix",
      .paid_app_id = "900417201",
      .paid_bundle_id = "example.bramblix",
      .vellumix_app_id = "900417203",
      .vellumix_bundle_id = "example.vellumix",
      .analytics_key = "BRAMBLIXPAID00000001",
      .push_sender = "100200300400",
  };
}

}  // namespace

Config defaultConfig(Edition edition) {
  // The free edition starts as a copy of the paid one, so paid_app_id and paid_bundle_id still
  // name the paid app after app_id and bundle_id change.
  Config config = paidEdition();
  if (edition == Edition::Free) {
    config.is_premium = false;
    config.app_id = "900417202";
    config.bundle_id = "example.bramblixfree";
    config.analytics_key = "BRAMBLIXFREE00000002";
    config.AD_NETWORK_IDS = {{"Android", "b4a3b1100000000000000a01"}, {"iPhone OS", "b4a3b1100000000000000a02"}};
  }
  return config;
}

Config withConfigFile(Config config, const std::filesystem::path& file) {
  const auto text = base::readFile(file);
  if (!text) refuse(file, "the file cannot be read");
  const auto json = base::parseJson(*text);
  if (!json || !json->is_object()) refuse(file, "the file is not a JSON object");

  for (const auto& [name, value] : json->items()) {
    // Must be tested before setText, which would refuse this name because kKeys has no row for it.
    if (name == "AD_NETWORK_IDS") {
      setAdNetworkIds(config, value, file);
    } else {
      setText(config, name, value, file);
    }
  }
  return config;
}

}  // namespace core
