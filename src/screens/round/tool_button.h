#pragma once

#include <string>
#include <string_view>

#include "ui/pressable.h"
#include "ui/signs.h"

namespace screens {

// A tool in its socket, with its name below and the uses that are left. It acts only while there are any.
class ToolButton : public uix::Pressable {
 public:
  struct Options {
    const uix::Context& ui;
    std::string sign;
    // The folder of its frames.
    std::string_view frames;
    // An armed tool's clip repeats until it is used or put away.
    bool staysArmed = false;
    int uses = 0;
    uix::Action action;
  };

  ToolButton(Group& parent, const Options& options);

  bool hasItemsLeft() const { return badge_.hasItemsLeft(); }

  // Dims it, or lights it again.
  void setState(bool enabled);
  bool isEnabled() const { return enabled_; }

  void setActive(bool active);
  // Takes a use. An armed tool comes to rest; any other plays its clip.
  void spend();

 private:
  void showPressed(bool pressed) override { sprite_.setScale(pressed && enabled_ && hasItemsLeft() ? 0.92F : 1); }

  engine::Sprite& sprite_;
  uix::DigitBadge& badge_;
  bool staysArmed_;
  bool enabled_ = true;
  engine::Timer comingToRest_;
};

}  // namespace screens
