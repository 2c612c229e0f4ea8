#pragma once

#include <string>
#include <string_view>

#include "engine/shapes.h"
#include "ui/pressable.h"
#include "ui/text.h"

namespace uix {

struct ButtonImages {
  engine::Frame normal;
  engine::Frame press;
};

// The frame `name` and the frame `name` + "_press"; the first for both where the sheet has no second.
ButtonImages buttonFrames(const Context& ui, std::string_view name);

// The loose images "x.png" and "x_press.png", given the first.
ButtonImages buttonFiles(const Context& ui, std::string_view name);

// An image button. It plays no sound of its own, and ignores touches for 250 ms after a tap.
class Button : public Pressable {
 public:
  struct Options {
    ButtonImages images;
    // With both, the touch area is at least this large.
    float width = 0;
    float height = 0;
    // A button with one image shows it upside down while pressed; without this it darkens.
    bool invert = false;
    std::string label;
    std::string description;
    std::string_view font = core::bold;
    float fontSize = 13;
    engine::Paint labelColor = kWhite;
    Color shadowColor = kBlack;
    float shadowX = 0;
    float shadowY = -0.5;
    float xOffset = 0;
    float yOffset = 0;
    float alpha = 1;
    float onPressAlpha = 1;
    bool isDisabled = false;
    float scale = 1;
    Point position;
    Action onPress;
    Action onRelease;
  };

  Button(Group& parent, Options options);

  // Holds the label. What is added to it sinks with the label while the button is pressed.
  Group& face() const { return face_; }

 private:
  void showPressed(bool pressed) override;
  bool isReady() const override { return !isDisabled && !tapGuard_.isPending(); }
  void onTap() override;

  engine::Image& normal_;
  engine::Image& press_;
  Group& face_;
  float onPressAlpha_;
  engine::Timer tapGuard_;
};

Button& newButton(const Context& ui, engine::Group& parent, Button::Options options);

// A button that is only a label.
class TextButton : public Pressable {
 public:
  struct LabelColor {
    engine::Paint normal = kWhite;
    engine::Paint press = kWhite;
  };

  struct Options {
    float width = 0;
    float height = 0;
    std::string label;
    std::string_view font = core::normal;
    float fontSize = 12;
    LabelColor labelColor;
    Color shadowColor = kBlack;
    float shadowX = 0;
    float shadowY = 0.5;
    bool isDisabled = false;
    Point position;
    Action onPress;
    Action onRelease;
  };

  TextButton(Group& parent, Options options);

 private:
  void showPressed(bool pressed) override;

  LabelColor labelColor_;
  ShadowText& label_;
};

TextButton& newTextButton(const Context& ui, engine::Group& parent, TextButton::Options options);

// `action`, after the sound that nearly every button makes.
Action withTapSound(const Context& ui, Action action);

}  // namespace uix
