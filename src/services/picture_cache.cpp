#include "services/picture_cache.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"

namespace services {
namespace {

constexpr auto kFreshFor = 12h;
constexpr int kOk = 200;

void discard(const std::filesystem::path& file) {
  std::error_code ignored;
  remove(file, ignored);
}

}  // namespace

void PictureCache::get(const std::string& key, const std::string& url, PictureListener onImage) {
  if (!base::isSafeId(key)) return onImage(std::nullopt);
  if (ui_.platform.clock.now() - db_.GetImage(key) > kFreshFor) renew(key);
  if (const auto picture = load(fileOf(key))) return onImage(picture);

  Download& download = downloads_[key];
  download.listeners.push_back(std::move(onImage));
  if (download.listeners.size() > 1) return;
  download.url = url;
  start(key, download);
}

void PictureCache::FaceGetImage(const std::string& socialUserId, PictureListener onImage) {
  if (ui_.config.social_picture_url.empty()) return onImage(std::nullopt);
  const int side = ui_.device.scale == 0.25F ? 190 : 95;
  get(socialUserId,
      fmt::format("{0}{1}/picture?width={2}&height={2}", ui_.config.social_picture_url, socialUserId, side),
      std::move(onImage));
}

void PictureCache::renew(const std::string& key) {
  if (!base::isSafeId(key)) return;
  discard(fileOf(key));
  db_.UpdateImage(key, ui_.platform.clock.now());
  // A download under way may bring the old picture.
  if (const auto download = downloads_.find(key); download != downloads_.end()) start(key, download->second);
}

std::filesystem::path PictureCache::fileOf(const std::string& key) {
  return ui_.platform.system.directories().temporary / fmt::format("{}_{}", platform::toEpoch(db_.GetImage(key)), key);
}

std::optional<engine::Frame> PictureCache::load(const std::filesystem::path& file) const {
  if (std::error_code error; !exists(file, error)) return std::nullopt;
  auto picture = ui_.stage.assets().pictureFile(file);
  if (!picture) discard(file);
  return picture;
}

void PictureCache::start(const std::string& key, Download& download) {
  download.lifetime.renew();
  ui_.platform.http.request(
      {.url = download.url},
      download.lifetime.guard([this, key](const platform::NetworkEvent& event) { onDownloaded(key, event); }));
}

void PictureCache::onDownloaded(const std::string& key, const platform::NetworkEvent& event) {
  const auto download = downloads_.extract(key);
  const auto file = fileOf(key);
  const bool isStored = !event.isError && event.status == kOk && base::writeFile(file, event.response);
  const auto picture = isStored ? load(file) : std::nullopt;
  for (const PictureListener& listener : download.mapped().listeners) listener(picture);
}

}  // namespace services
