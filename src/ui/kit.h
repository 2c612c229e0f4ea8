#pragma once

#include <memory>

#include "ui/context.h"

namespace uix {

// Owns what a Context refers to, made in the order that start-up needs. The app has one, and so has a test of
// anything below the app.
class Kit {
 public:
  Kit(const platform::Platform& platform, core::Config config);
  ~Kit();

  const Context& context() const { return context_; }

 private:
  platform::Platform platform_;
  core::Config config_;
  core::Settings settings_;
  core::Device device_;
  core::RunState state_;
  engine::Assets assets_;
  engine::Stage stage_;
  core::AudioManager audio_;
  std::unique_ptr<Notifications> notifications_;
  Context context_;
};

}  // namespace uix
