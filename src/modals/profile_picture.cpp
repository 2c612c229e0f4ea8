/*
 * Keeps the picture on show together with the change that is still to be sent. The first download
 * and every settler are bound to one lifetime that each change renews, so a late answer can't
 * overwrite a newer choice. A chosen file is first saved as a small square JPEG, and that copy is
 * what is shown and kept as pending.
 */
#include "modals/profile_picture.h"

#include <fmt/core.h>

#include "services/notices.h"
#include "services/services.h"

namespace uix {

ProfilePicture::ProfilePicture(Group& parent, const DialogContext& context)
    : Group(parent), ui_(context.ui), avatar_(add<engine::Image>(ui_.frame("avatars/score"))) {
  const auto showStored = [this](const std::optional<engine::Frame>& picture) {
    if (picture) show(*picture);
  };
  context.services.s3Helper.GetImage(context.services.session.user().id, guard(change_.guard(showStored)));
}

void ProfilePicture::pick(platform::PictureSource source) {
  ui_.platform.native.pickPicture(source, guard([this](const std::optional<std::filesystem::path>& picked) {
                                    // This runs whether or not a picture was picked, so backing
                                    // out also turns the indicator off.
                                    services::setIndicator(ui_, false);
                                    if (picked) choose(*picked);
                                  }));
}

void ProfilePicture::choose(const std::filesystem::path& picked) {
  constexpr int kSideInPixels = 152;
  platform::System& system = ui_.platform.system;
  const std::int64_t seconds = platform::toEpoch(ui_.platform.clock.now());
  const std::filesystem::path file = system.directories().temporary / fmt::format("avatar_{}.jpg", seconds);
  const std::optional<engine::Frame> picture =
      system.saveSquareJpeg(picked, kSideInPixels, file) ? stage().assets().pictureFile(file) : std::nullopt;
  // Nothing has been touched yet, so a failed conversion keeps the earlier picture and any pending
  // change.
  if (!picture) {
    services::notifyError(ui_, services::generalFailure());
    return;
  }
  change_.renew();
  pending_ = file;
  isCleared_ = false;
  show(*picture);
}

void ProfilePicture::show(const engine::Frame& picture) {
  if (profileImage_) profileImage_->remove();
  profileImage_ = services::Image::RenderProfileImage(picture, avatar_);
}

void ProfilePicture::clear() {
  change_.renew();
  pending_.reset();
  isCleared_ = true;
  // The reference is emptied before the fade, so a picture shown meanwhile gets its own image and
  // the old one still goes.
  if (engine::Image* image = std::exchange(profileImage_, {}).get()) {
    image->transition({.alpha = 0, .onComplete = [image] { image->remove(); }});
  }
}

std::function<void()> ProfilePicture::settler() {
  return guard(change_.guard([this] {
    pending_.reset();
    isCleared_ = false;
  }));
}

}  // namespace uix
