// The configuration file, which whoever runs the game writes by hand. An input is the file; its length picks the
// edition that it is laid over.

#include "base/files.h"
#include "core/config.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

bool isBaseUrl(const std::string& address) {
  return address.empty() ||
         ((address.starts_with("http://") || address.starts_with("https://")) && address.ends_with('/'));
}

}  // namespace

Misses play(std::string_view input) {
  const std::filesystem::path file = scratchFolder() / "client.json";
  put(file, input);
  // An even length, zero included, gives the paid edition, so one byte more or less switches it.
  const core::Edition edition = input.size() % 2 == 0 ? core::Edition::Paid : core::Edition::Free;
  const core::Config given = core::defaultConfig(edition);

  core::Config config;
  try {
    // Only a std::runtime_error counts as a refusal; any other exception leaves play.
    config = core::withConfigFile(given, file);
  } catch (const std::runtime_error& refusal) {
    const std::string_view reason = refusal.what();
    // Taken as unsigned, since where char is signed the bytes of UTF-8 text from 0x80 up would be
    // negative and count as control characters.
    require(std::ranges::none_of(reason, [](unsigned char c) { return c < ' '; }), "a refusal is one line of text");
    return {};
  }
  // The first result is now the base, so a value that the file added to, instead of replacing,
  // would differ here.
  require(core::withConfigFile(config, file) == config, "a file laid over what it made changes nothing");
  for (const std::string* address :
       {&config.server, &config.secure, &config.live_origin, &config.storage_url, &config.storage_endpoint,
        &config.social_url, &config.social_picture_url, &config.twitter_url, &config.store_url}) {
    require(isBaseUrl(*address), "a base address is an address that ends in \"/\"");
  }
  require(config.is_premium == given.is_premium && (!config.is_premium || config.AD_NETWORK_IDS.empty()),
          "the file keeps the edition, and the paid one shows no ads");
  return {};
}

}  // namespace fuzz
