#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "services/picture_cache.h"

namespace services {

// The profile pictures in object storage.
class S3Helper {
 public:
  using Completion = std::function<void(bool succeeded)>;

  S3Helper(const uix::Context& ui, PictureCache& pictures) : ui_(ui), pictures_(pictures) {}

  // Through the picture cache, so the listener may be called at once. Guard it, as Image::into does.
  void GetImage(const std::string& userId, PictureListener onImage);

  // Succeeds when the stored picture can be read back. After either, the cache fetches the picture anew.
  void Upload(const std::string& userId, const std::filesystem::path& file, Completion onDone);
  void Delete(const std::string& userId, Completion onDone);

 private:
  std::string publicUrl(const std::string& userId) const;
  platform::HttpRequest signedRequest(std::string method, const std::string& userId, std::string body) const;
  void send(platform::HttpRequest request, Completion onDone);

  const uix::Context& ui_;
  PictureCache& pictures_;
  engine::Lifetime lifetime_;
};

}  // namespace services
