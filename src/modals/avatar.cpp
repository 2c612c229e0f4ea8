/*
 * Adds a small picture frame at a position and asks a service to load a user's picture into it, by
 * user id or by social network id.
 */
#include "modals/avatar.h"

#include "services/services.h"

namespace uix {
namespace {

engine::Image& addFrame(const Context& ui, engine::Group& parent, Point position) {
  auto& frame = parent.add<engine::Image>(ui.frame("avatars/row"));
  frame.position = position;
  return frame;
}

}  // namespace

engine::Image& newAvatar(const DialogContext& context, engine::Group& parent, const std::string& userId,
                         Point position) {
  engine::Image& frame = addFrame(context.ui, parent, position);
  // The frame is the target of the request, so it is added first and is there even if no picture
  // comes.
  context.services.s3Helper.GetImage(userId, services::Image::into(frame));
  return frame;
}

engine::Image& newSocialAvatar(const DialogContext& context, engine::Group& parent, const std::string& socialUserId,
                               Point position) {
  engine::Image& frame = addFrame(context.ui, parent, position);
  context.services.pictures.FaceGetImage(socialUserId, services::Image::into(frame));
  return frame;
}

}  // namespace uix
