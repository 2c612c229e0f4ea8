/*
 * Hands out pictures from files in the temporary directory and downloads the missing ones. A
 * request that finds no file joins a download shared by all who wait for the same kind and id; the
 * reply is written to disk and decoded before they hear of it. The stamp that the database holds
 * for an id is part of the file name, so the files and the stamp have to change together.
 */
#include "services/picture_cache.h"

#include <array>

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

constexpr std::array kKinds{PictureKind::Stored, PictureKind::Social};

std::string_view nameOf(PictureKind kind) {
  return kind == PictureKind::Social ? "social" : "stored";
}

}  // namespace

void PictureCache::get(PictureKind kind, const std::string& id, const std::string& url, PictureListener onImage) {
  if (!base::isSafeId(id)) return onImage(std::nullopt);
  // Renewing before the name is built makes it carry the new stamp, so an expired file cannot be
  // found below.
  if (ui_.platform.clock.now() - db_.GetImage(id) > kFreshFor) renew(id);
  const Key key{kind, id};
  if (const auto picture = load(fileOf(key))) return onImage(picture);

  Download& download = downloads_[key];
  download.listeners.push_back(std::move(onImage));
  // The first listener starts the download. A second one just waits with it, and its url goes
  // unused.
  if (download.listeners.size() > 1) return;
  download.url = url;
  start(key, download);
}

void PictureCache::FaceGetImage(const std::string& socialUserId, PictureListener onImage) {
  if (ui_.config.social_picture_url.empty()) return onImage(std::nullopt);
  // The picture is square: a scale of 0.25 asks for 190 by 190, any other for 95 by 95.
  const int side = ui_.device.scale == 0.25F ? 190 : 95;
  get(PictureKind::Social, socialUserId,
      fmt::format("{0}{1}/picture?width={2}&height={2}", ui_.config.social_picture_url, socialUserId, side),
      std::move(onImage));
}

void PictureCache::renew(const std::string& id) {
  if (!base::isSafeId(id)) return;
  // Earlier versions named the file by the stamp and the id alone. It may hold either kind, so it is never read.
  discard(ui_.platform.system.directories().temporary / fmt::format("{}_{}", platform::toEpoch(db_.GetImage(id)), id));
  // Must come before the stamp is updated, since fileOf builds the name from the current one and
  // would miss the old files afterwards.
  for (const PictureKind kind : kKinds) discard(fileOf({kind, id}));
  db_.UpdateImage(id, ui_.platform.clock.now());
  // A download under way may bring the old picture.
  for (const PictureKind kind : kKinds) {
    if (const auto download = downloads_.find({kind, id}); download != downloads_.end()) {
      // Starting again drops the earlier reply but keeps the listeners, who then get the new
      // picture.
      start(download->first, download->second);
    }
  }
}

std::filesystem::path PictureCache::fileOf(const Key& key) {
  const auto& [kind, id] = key;
  return ui_.platform.system.directories().temporary /
         fmt::format("{}_{}.{}", platform::toEpoch(db_.GetImage(id)), id, nameOf(kind));
}

std::optional<engine::Frame> PictureCache::load(const std::filesystem::path& file) const {
  if (std::error_code error; !exists(file, error)) return std::nullopt;
  auto picture = ui_.stage.assets().pictureFile(file);
  // A file that does not decode would otherwise block a new download until it expired.
  if (!picture) discard(file);
  return picture;
}

void PictureCache::start(const Key& key, Download& download) {
  download.lifetime.renew();
  ui_.platform.http.request(
      {.url = download.url},
      download.lifetime.guard([this, key](const platform::NetworkEvent& event) { onDownloaded(key, event); }));
}

void PictureCache::onDownloaded(const Key& key, const platform::NetworkEvent& event) {
  // Taken out of the map before the listeners run, so one that asks for the same picture again
  // starts a new download and does not grow the list being walked.
  const auto download = downloads_.extract(key);
  const auto file = fileOf(key);
  const bool isStored = !event.isError && event.status == kOk && base::writeFile(file, event.response);
  const auto picture = isStored ? load(file) : std::nullopt;
  for (const PictureListener& listener : download.mapped().listeners) listener(picture);
}

}  // namespace services
