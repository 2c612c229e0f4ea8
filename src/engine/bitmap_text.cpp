/*
 * Lays out a string as pictures from a charset's sheet, once in the constructor, and sways them on
 * each paint. Lines stack downwards from y 0, each centred on x 0 as it is added; the constructor
 * then lifts them all by half the final height, so the origin is the middle of the text. Glyphs
 * point at frames they do not own, so the sheet's frames must outlive the node.
 */
#include "engine/bitmap_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text.h"
#include "engine/painter.h"

namespace engine {

BitmapText::BitmapText(Group& parent, const Charset& charset, std::string text, Flow flow)
    : Node(parent), text_(std::move(text)), born_(now()) {
  if (flow == Flow::TopDown) {
    for (const char& character : text_) addLine(charset, {&character, 1});
  } else {
    for (const std::string& line : base::split(text_, "|")) addLine(charset, line);
  }
  for (Glyph& glyph : glyphs_) glyph.center.y -= size_.height / 2;
}

void BitmapText::addLine(const Charset& charset, std::string_view line) {
  const std::size_t first = glyphs_.size();
  // A line that yields no glyphs adds no height, so it leaves no gap.
  const float top = glyphs_.empty() ? 0 : size_.height + charset.spacing;
  float pen = 0;
  for (const char& character : line) {
    if (character == ' ') pen += charset.spaceWidth + charset.spacing;
    if (!charset.sheet.has({&character, 1})) continue;
    const Frame& frame = charset.sheet.frame({&character, 1});
    const float drop = charset.drops.contains(character) ? charset.drops.at(character) : 0;
    glyphs_.push_back({&frame, {pen + frame.size.width / 2, top + frame.size.height / 2 + drop}});
    pen += frame.size.width + charset.spacing;
    size_.height = std::max(size_.height, top + frame.size.height);
  }

  // Takes back the spacing after the last glyph: widths 10 and 20 with spacing 2 leave the pen at
  // 34, so the line is 32 wide and shifts left by 16.
  const float lineWidth = pen - charset.spacing;
  for (std::size_t i = first; i < glyphs_.size(); ++i) glyphs_[i].center.x -= lineWidth / 2;
  if (glyphs_.size() > first) size_.width = std::max(size_.width, lineWidth);
}

void BitmapText::paint(Painter& painter) {
  constexpr float kLagPerGlyph = 0.9F;
  float phase = 2 * std::numbers::pi_v<float> * platform::toSeconds(now() - born_) / platform::toSeconds(wobble.period);
  // Each glyph lags 0.9 radians behind the one before, which makes the wave travel.
  for (const Glyph& glyph : glyphs_) {
    const float wave = std::sin(phase) / 2;
    const float crossWave = std::cos(phase) / 2;
    const Point offset{wobble.offsetRange.x * crossWave, wobble.offsetRange.y * wave};
    const Point swell = Point{1, 1} + wobble.scaleRange * wave;
    const Painter::Layer layer(painter, Transform::of(glyph.center + offset, wobble.rotationRange * crossWave, swell));
    painter.draw(*glyph.frame, Rect::around({}, glyph.frame->size));
    phase -= kLagPerGlyph;
  }
}

}  // namespace engine
