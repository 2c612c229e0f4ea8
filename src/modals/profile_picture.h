#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/shapes.h"
#include "modals/dialog_context.h"

namespace uix {

// The user's picture on its avatar frame, with the change to it that the object store has yet to hear of.
class ProfilePicture : public engine::Group {
 public:
  ProfilePicture(Group& parent, const DialogContext& context);

  void pick(platform::PictureSource source);
  void choose(const std::filesystem::path& picked);
  void clear();

  // At most one of the two holds.
  const std::optional<std::filesystem::path>& pending() const { return pending_; }
  bool isCleared() const { return isCleared_; }

  // To be called once the store has taken the change as it is now. It does nothing if another was made meanwhile.
  std::function<void()> settler();

 private:
  void show(const engine::Frame& picture);

  const Context& ui_;
  engine::Image& avatar_;
  engine::Ref<engine::Image> profileImage_;
  std::optional<std::filesystem::path> pending_;
  bool isCleared_ = false;
  // Renewed by every change, which outdates the download or upload before it.
  engine::Lifetime change_;
};

}  // namespace uix
