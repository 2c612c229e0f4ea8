#pragma once

#include "core/audio_manager.h"
#include "core/config.h"
#include "core/device.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "engine/assets.h"
#include "engine/stage.h"
#include "platform/platform.h"

namespace uix {

class Notifications;

// What widgets, and everything built from them, share. All of it outlives the display tree.
struct Context {
  const platform::Platform& platform;
  const core::Config& config;
  const core::Device& device;
  core::Settings& settings;
  core::RunState& state;
  core::AudioManager& audio;
  engine::Stage& stage;
  const engine::ImageSheet& sheetNew;
  const engine::ImageSheet& sheetAchievements;
  Notifications& notifications;

  const engine::Frame& frame(std::string_view name) const { return sheetNew.frame(name); }
  engine::Frame image(std::string_view name) const { return stage.assets().image(name); }
};

enum class NotificationKind { Success, Error };
enum class NotificationSound { Pop, Chat, None };

// Slides in above everything else once those before it have gone.
void newNotification(const Context& ui, std::string text, NotificationKind kind = NotificationKind::Success,
                     NotificationSound sound = NotificationSound::Pop);

}  // namespace uix
