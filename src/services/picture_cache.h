#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"
#include "services/db_manager.h"
#include "services/image.h"
#include "ui/context.h"

namespace services {

// A player's photo in object storage, or someone's picture on the social network. One id may name both, since the
// server gives a social account its social id as its user id.
enum class PictureKind { Stored, Social };

// Players' pictures, kept for twelve hours in the temporary directory. Only a whole picture that decodes stays there.
// The two kinds of an id share its stamp and are renewed together; the file's name says which kind it holds.
class PictureCache {
 public:
  PictureCache(const uix::Context& ui, DbManager& db) : ui_(ui), db_(db) {}

  // A cached picture, and nothing for an unsafe id, are handed over before this returns. Guard the listener.
  void get(PictureKind kind, const std::string& id, const std::string& url, PictureListener onImage);

  // The same for someone's picture on the social network.
  void FaceGetImage(const std::string& socialUserId, PictureListener onImage);

  // The next request for either kind of the id downloads the picture again.
  void renew(const std::string& id);

 private:
  using Key = std::pair<PictureKind, std::string>;

  struct Download {
    std::vector<PictureListener> listeners;
    std::string url;
    engine::Lifetime lifetime;
  };

  std::filesystem::path fileOf(const Key& key);
  std::optional<engine::Frame> load(const std::filesystem::path& file) const;
  void start(const Key& key, Download& download);
  void onDownloaded(const Key& key, const platform::NetworkEvent& event);

  const uix::Context& ui_;
  DbManager& db_;
  std::map<Key, Download> downloads_;
};

}  // namespace services
