/*
 * Breaks a string into lines, measures and aligns them, and draws each from a texture. Layout runs
 * at construction and on a changed string. It only fixes boxes and marks the textures stale, and
 * the next paint renders them at the scale it needs.
 */
#include "engine/text.h"

#include <algorithm>

#include "engine/line_breaking.h"
#include "engine/painter.h"
#include "engine/stage.h"

namespace engine {
namespace {

float shareOf(Align align) {
  if (align == Align::Left) return 0;
  return align == Align::Center ? 0.5F : 1;
}

}  // namespace

Text::Text(Group& parent, Options options) : Shape(parent, {}), color(options.color), options_(std::move(options)) {
  anchor = options_.anchor;
  position = options_.position;
  layOut();
}

void Text::setText(std::string text) {
  if (text == options_.string) return;
  options_.string = std::move(text);
  layOut();
}

void Text::layOut() {
  // Starts from the font asked for, so that shrinking for an earlier string does not carry over.
  font_ = options_.font;
  stackLines();
  // A size 20 font whose text measures 200 against a limit of 150 becomes size 15. The lines are
  // then broken and measured afresh.
  if (options_.shrinkToWidth > 0 && size.width > options_.shrinkToWidth) {
    font_.size *= options_.shrinkToWidth / size.width;
    stackLines();
  }
  // In a width of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
  for (Line& line : lines_) line.box.x = (size.width - line.box.width) * shareOf(options_.align);
  renderedAt_ = 0;
}

void Text::stackLines() {
  platform::Canvas& canvas = stage().canvas();
  const auto fits = [&](std::string_view line) {
    return options_.width <= 0 || canvas.measureText(line, font_).width <= options_.width;
  };
  lines_.clear();
  size = {options_.width, 0};
  for (std::string& text : breakLines(options_.string, fits)) {
    const Size box = canvas.measureText(text, font_);
    // The first line stays even if it alone is too tall. With a height of 50 and lines of 20, the
    // third would reach 60 and is dropped with all after it.
    if (options_.height > 0 && !lines_.empty() && size.height + box.height > options_.height) break;
    lines_.push_back({.text = std::move(text), .box = {0, size.height, box.width, box.height}});
    size = {std::max(size.width, box.width), size.height + box.height};
  }
}

void Text::paint(Painter& painter) {
  // Text that is enlarged gets one sharper rendering, not a new one for every frame of its growth.
  const float screenScale = stage().canvas().pixelsPerPoint();
  // On a screen scale of 2, a painter scale of 2.1 still renders at 2, and one of 3 renders at 4.
  const float wanted = painter.pixelsPerPoint() > screenScale * 1.1F ? screenScale * 2 : screenScale;
  if (wanted != renderedAt_) render(wanted);

  const Point topLeft = localBounds().at(kTopLeft);
  for (const Line& line : lines_) {
    if (line.rendered.texture) {
      painter.drawText(line.rendered, Rect::around(topLeft + line.box.at(kTopLeft), line.box.size(), kTopLeft), color,
                       options_.inOneColour);
    }
  }
}

void Text::render(float pixelsPerPoint) {
  for (Line& line : lines_) {
    // An empty line has no texture and paint skips it, but its box still takes up height.
    if (!line.text.empty()) line.rendered = stage().canvas().renderText(line.text, font_, pixelsPerPoint);
  }
  renderedAt_ = pixelsPerPoint;
}

}  // namespace engine
