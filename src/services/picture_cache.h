#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/http.h"
#include "services/db_manager.h"
#include "services/image.h"
#include "ui/context.h"

namespace services {

// Players' pictures, kept for twelve hours in the temporary directory. Only a whole picture that decodes stays there.
class PictureCache {
 public:
  PictureCache(const uix::Context& ui, DbManager& db) : ui_(ui), db_(db) {}

  // A cached picture, and nothing for an unsafe key, are handed over before this returns. Guard the listener.
  void get(const std::string& key, const std::string& url, PictureListener onImage);

  // The same for someone's picture on the social network.
  void FaceGetImage(const std::string& socialUserId, PictureListener onImage);

  // The next request downloads the picture again.
  void renew(const std::string& key);

 private:
  struct Download {
    std::vector<PictureListener> listeners;
    std::string url;
    engine::Lifetime lifetime;
  };

  std::filesystem::path fileOf(const std::string& key);
  std::optional<engine::Frame> load(const std::filesystem::path& file) const;
  void start(const std::string& key, Download& download);
  void onDownloaded(const std::string& key, const platform::NetworkEvent& event);

  const uix::Context& ui_;
  DbManager& db_;
  std::map<std::string, Download> downloads_;
};

}  // namespace services
