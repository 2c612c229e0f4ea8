/*
 * Reads, writes and deletes one JPEG for each user in object storage. Reads go through the picture
 * cache by the public address, while writes go to the storage endpoint as signed requests. Both
 * writes renew the cached picture after they succeed, so that the old one is not shown again.
 */
#include "services/s3_helper.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"

namespace services {
namespace {

std::string objectKey(const std::string& userId) {
  return "users/" + userId + ".jpg";
}

}  // namespace

void S3Helper::GetImage(const std::string& userId, PictureListener onImage) {
  if (ui_.config.storage_url.empty()) return onImage(std::nullopt);
  pictures_.get(PictureKind::Stored, userId, publicUrl(userId), std::move(onImage));
}

void S3Helper::Upload(const std::string& userId, const std::filesystem::path& file, Completion onDone) {
  auto picture = base::readFile(file);
  // The id goes into the object's key, so an unsafe one is turned away before anything is sent.
  if (!picture || !base::isSafeId(userId)) return onDone(false);
  auto request = signedRequest("PUT", userId, std::move(*picture));
  request.headers.emplace_back("Content-Type", "image/jpeg");
  send(std::move(request), [this, userId, onDone = std::move(onDone)](bool stored) {
    if (!stored) return onDone(false);
    // Renewed before the read-back, so the cache gives up the old picture even if that check
    // fails.
    pictures_.renew(userId);
    // An unsigned read of the public address; its outcome is what the caller hears.
    send({.url = publicUrl(userId)}, onDone);
  });
}

void S3Helper::Delete(const std::string& userId, Completion onDone) {
  if (!base::isSafeId(userId)) return onDone(false);
  send(signedRequest("DELETE", userId, ""), [this, userId, onDone = std::move(onDone)](bool deleted) {
    // A failed deletion leaves the cached picture, since the stored one may still be there.
    if (deleted) pictures_.renew(userId);
    onDone(deleted);
  });
}

// The time gets it past any cache on the way.
std::string S3Helper::publicUrl(const std::string& userId) const {
  // For user 42 at time 1700000000 the address ends in users/42.jpg?1700000000.
  return fmt::format("{}{}?{}", ui_.config.storage_url, objectKey(userId), platform::toEpoch(ui_.platform.clock.now()));
}

platform::HttpRequest S3Helper::signedRequest(std::string method, const std::string& userId, std::string body) const {
  const core::Config& config = ui_.config;
  return {.method = std::move(method),
          .url = config.storage_endpoint + "bramblix/" + objectKey(userId),
          .body = std::move(body),
          .signWith = {{config.storage_access_key_id, config.storage_secret_key, config.storage_region}}};
}

void S3Helper::send(platform::HttpRequest request, Completion onDone) {
  // Without an endpoint the caller is told before this returns. That goes for the read-back too.
  if (ui_.config.storage_endpoint.empty()) return onDone(false);
  ui_.platform.http.request(std::move(request),
                            lifetime_.guard([onDone = std::move(onDone)](const platform::NetworkEvent& event) {
                              // Whole-number division accepts any 2xx: 204 gives 2 and succeeds,
                              // 304 gives 3 and does not.
                              onDone(!event.isError && event.status / 100 == 2);
                            }));
}

}  // namespace services
