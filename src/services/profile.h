#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/net.h"
#include "services/password_file.h"
#include "services/s3_helper.h"

namespace services {

struct ProfileChange {
  // Sent for a social account only.
  std::string user_name;
  // A JPEG to upload. Without one the stored picture is deleted if `removePicture` is set, and otherwise kept.
  std::optional<std::filesystem::path> picture;
  bool removePicture = false;
};

// Changes to the user's account. The dialogs check their fields; the activity indicator, the saving of the user and
// every notification and alert about the outcome are done here.
class Profile {
 public:
  Profile(const uix::Context& ui, Session& session, Net& net, S3Helper& s3Helper, PictureCache& pictures,
          const PasswordFile& passwords);

  // The request and the picture go side by side, but whatever the server answers is handled after the picture.
  // `onPictureSettled` comes when the upload or the deletion has worked, so that it is no longer pending. Guard it.
  void update(const ProfileChange& change, std::function<void()> onPictureSettled);

  // An empty address removes it.
  void saveEmail(const std::string& email);
  void changePassword(const std::string& oldPassword, const std::string& newPassword);

 private:
  void writePicture(const ProfileChange& change, S3Helper::Completion onDone);
  void afterPictureWrites(std::function<void()> handle);
  void onUpdated(const ServerReply& reply, bool pictureFailed);
  void saveUser(const std::function<void(core::UserRecord&)>& change);

  const uix::Context& ui_;
  Session& session_;
  Net& net_;
  S3Helper& s3Helper_;
  PictureCache& pictures_;
  const PasswordFile& passwords_;
  // The uploads and deletions under way, and the replies that wait for them.
  int pictureWrites_ = 0;
  std::vector<std::function<void()>> heldReplies_;
};

}  // namespace services
