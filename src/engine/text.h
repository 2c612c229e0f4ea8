#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.h"

namespace engine {

enum class Align { Left, Center, Right };

// Text in a real font, drawn at the size it has on the screen. Its size follows its string.
class Text : public Shape {
 public:
  struct Options {
    std::string string;
    platform::Font font;
    Paint color = kWhite;
    // Lines break at "\n", and between words (or inside one that is too long) so as to fit this, when it is not 0.
    float width = 0;
    // Lines that would reach below it are left out, when it is not 0.
    float height = 0;
    Align align = Align::Left;
    // A text that would be wider is set in smaller type, when it is not 0.
    float shrinkToWidth = 0;
    // Glyphs with colours of their own, as emoji have, take `color` too, as a shadow's must. Otherwise they keep them.
    bool inOneColour = false;
    Anchor anchor = kCenter;
    Point position;
  };

  Text(Group& parent, Options options);

  // A gradient runs down each line.
  Paint color;

  const std::string& text() const { return options_.string; }
  void setText(std::string text);

  void paint(Painter& painter) override;

 private:
  struct Line {
    std::string text;
    Rect box;
    platform::RenderedText rendered;
  };

  void layOut();
  void stackLines();
  void render(float pixelsPerPoint);

  Options options_;
  platform::Font font_;
  std::vector<Line> lines_;
  float renderedAt_ = 0;
};

}  // namespace engine
