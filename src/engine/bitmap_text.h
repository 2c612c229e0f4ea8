#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

// Glyphs are the sheet's frames, each named after its character.
struct Charset {
  const ImageSheet& sheet;
  float spaceWidth = 0;
  float spacing = 0;
  // How much lower than the others a glyph sits.
  std::map<char, float> drops;
};

// Text made of pictures, centred on its position. "|" starts a new line; what the charset lacks is left out.
class BitmapText : public Node {
 public:
  enum class Flow { Across, TopDown };

  // A wave that runs through the characters. Each range is from one extreme to the other.
  struct Wobble {
    Duration period = 1s;
    float rotationRange = 0;
    Point scaleRange;
    Point offsetRange;
  };

  BitmapText(Group& parent, const Charset& charset, std::string text, Flow flow = Flow::Across);

  Wobble wobble;

  const std::string& text() const { return text_; }

  Rect localBounds() const override { return Rect::around({}, size_); }
  void paint(Painter& painter) override;

 private:
  struct Glyph {
    const Frame* frame;
    Point center;
  };

  void addLine(const Charset& charset, std::string_view line);

  std::string text_;
  std::vector<Glyph> glyphs_;
  Size size_;
  Duration born_;
};

}  // namespace engine
