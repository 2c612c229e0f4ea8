#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "ui/context.h"

namespace uix {

// A text over a drop shadow. Its anchor stays on its position whatever the text becomes.
class ShadowText : public engine::Group {
 public:
  struct Options {
    std::string string;
    std::string_view font = core::systemFont;
    float fontSize = 12;
    // `fontSize` unless given.
    std::optional<float> shadowFontSize;
    engine::Paint textColor = kWhite;
    Color shadowColor = kBlack;
    float shadowX = 0.5;
    float shadowY = 0.5;
    // As for engine::Text.
    float width = 0;
    float height = 0;
    engine::Align align = engine::Align::Left;
    float shrinkToWidth = 0;
    Anchor anchor = kCenter;
    Point position;
  };

  ShadowText(Group& parent, const Options& options);

  void setText(const std::string& text);
  const std::string& getText() const { return text_.text(); }
  void setTextColor(engine::Paint color = kWhite) { text_.color = color; }
  void setShadowColor(Color color = kBlack) { shadow_.color = color; }
  void setDisabledColor();

  Rect localBounds() const override { return text_.bounds(); }

 private:
  engine::Text& shadow_;
  engine::Text& text_;
};

ShadowText& newShadowText(const Context& ui, engine::Group& parent, const ShadowText::Options& options);

// Breaks at "\n", and between words so that a line holds at most `limit` bytes. A longer word stands alone.
std::vector<std::string> wrapLines(std::string_view text, int limit);

// Shadowed lines. Its origin is on the top of the first line: at the left end, the middle or the right end, as they
// are aligned.
class WrappedText : public engine::Group {
 public:
  struct Options {
    std::string string;
    int limit = 72;
    std::string_view font = core::systemFont;
    float fontSize = 12;
    float lineHeight = 1;
    engine::Align align = engine::Align::Left;
    engine::Paint textColor = kWhite;
    Color shadowColor = kBlack;
    float shadowX = 0.5;
    float shadowY = 0.5;
    Point position;
  };

  WrappedText(Group& parent, const Options& options);

  void setDisabledColor();

 private:
  std::vector<ShadowText*> lines_;
};

WrappedText& newWrappedText(const Context& ui, engine::Group& parent, const WrappedText::Options& options);

}  // namespace uix
