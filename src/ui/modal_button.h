#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "ui/context.h"
#include "ui/pressable.h"

namespace uix {

// A row of a menu or a dialog. While it is disabled or has no `onRelease`, touches pass through it.
class ModalButton : public Pressable {
 public:
  struct Options {
    // A frame's name.
    std::string icon;
    std::string label;
    std::string description;
    std::string_view font = core::bold;
    float fontSize = 22;
    engine::Paint textColor = kWhite;
    Color shadowColor = kBlack;
    bool hasCheck = false;
    bool checked = false;
    // The mark then changes only through setCheck.
    bool disableAutoCheck = false;
    bool hasBadge = false;
    bool hasArrow = false;
    Point position;
    Action onRelease;
  };

  ModalButton(Group& parent, const Context& ui, Options options);

  bool isChecked() const { return check_ && check_->frameNumber() == 2; }
  // With its sound.
  void setCheck(bool on);
  void setBadge(bool on) { badge_.isVisible = on; }
  void setState(bool enabled);

  Rect localBounds() const override { return background_.bounds(); }

 private:
  void addTexts(const Options& options);
  void showPressed(bool pressed) override;
  bool takesTouches() const override { return !isDisabled && onRelease; }
  void onTap() override;

  core::AudioManager& audio_;
  engine::Image& background_;
  engine::Image& badge_;
  engine::Sprite* check_ = nullptr;
  bool autoCheck_;
};

ModalButton& newModalButton(const Context& ui, engine::Group& parent, ModalButton::Options options);

}  // namespace uix
