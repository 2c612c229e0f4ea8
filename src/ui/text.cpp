/*
 * Draws text over a shadow and breaks longer text into such lines. ShadowText keeps two texts with
 * the same string, the shadow slightly offset, and moves them together as one group. WrappedText
 * passes its string through wrapLines(), which hands each paragraph to wrapParagraph(), and adds
 * one ShadowText for every line that is not empty.
 */
#include "ui/text.h"

#include <algorithm>

#include "base/text.h"
#include "core/utils.h"
#include "engine/painter.h"

namespace uix {
namespace {

// Leaves out the position, since the ShadowText group takes it and both texts are laid out
// relative to that group.
engine::Text::Options textOptions(const ShadowText::Options& options) {
  return {.string = options.string,
          .font = {options.font, options.fontSize},
          .color = options.textColor,
          .width = options.width,
          .height = options.height,
          .align = options.align,
          .shrinkToWidth = options.shrinkToWidth,
          .anchor = options.anchor};
}

engine::Text::Options shadowOptions(const ShadowText::Options& options) {
  engine::Text::Options shadow = textOptions(options);
  shadow.font.size = options.shadowFontSize.value_or(options.fontSize);
  shadow.color = options.shadowColor;
  shadow.position = {options.shadowX, options.shadowY};
  shadow.inOneColour = true;
  return shadow;
}

// It fades sooner than its text, through which it would show as a grey smear.
class Shadow : public engine::Text {
 public:
  using Text::Text;

  void paint(engine::Painter& painter) override {
    const float seen = opacity();
    // At an opacity of 0.5 the layer gets 0.125, while at 1 it stays 1. It has to live until the
    // text is painted, so it needs a name.
    const engine::Painter::Layer faded(painter, {}, seen * seen * seen);
    Text::paint(painter);
  }
};

// Appends at least one line, as a blank paragraph gives an empty one. With a limit of 7, "one two
// three" becomes "one two", whose 7 bytes just fit, and then "three". White space is dropped at a
// break but kept between words on the same line.
void wrapParagraph(std::string_view paragraph, std::size_t limit, std::vector<std::string>& lines) {
  const auto wordFrom = [paragraph](std::size_t index) {
    return std::min(paragraph.find_first_not_of(base::kWhiteSpace, index), paragraph.size());
  };
  std::size_t start = wordFrom(0);
  std::size_t end = start;
  for (std::size_t word = start; word < paragraph.size(); word = wordFrom(end)) {
    const std::size_t wordEnd = std::min(paragraph.find_first_of(base::kWhiteSpace, word), paragraph.size());
    // The first word of a line is never pushed off it, so a word over the limit causes no empty
    // line before it.
    if (word > start && wordEnd - start > limit) {
      lines.emplace_back(paragraph.substr(start, end - start));
      start = word;
    }
    end = wordEnd;
  }
  lines.emplace_back(paragraph.substr(start, end - start));
}

Anchor topAnchorOf(engine::Align align) {
  if (align == engine::Align::Center) return kTop;
  return align == engine::Align::Right ? kTopRight : kTopLeft;
}

}  // namespace

ShadowText::ShadowText(Group& parent, const Options& options)
    : Group(parent), shadow_(add<Shadow>(shadowOptions(options))), text_(add<engine::Text>(textOptions(options))) {
  position = options.position;
}

void ShadowText::setText(const std::string& text) {
  shadow_.setText(text);
  text_.setText(text);
}

// Hides the shadow as well, and setTextColor() does not bring it back.
void ShadowText::setDisabledColor() {
  text_.color = Color{207, 149, 51};
  shadow_.isVisible = false;
}

ShadowText& newShadowText(const Context&, engine::Group& parent, const ShadowText::Options& options) {
  return parent.add<ShadowText>(options);
}

std::vector<std::string> wrapLines(std::string_view text, int limit) {
  const std::vector<std::string> paragraphs = *core::Utils::Explode("\n", text);
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) wrapParagraph(paragraph, limit, lines);
  return lines;
}

WrappedText::WrappedText(Group& parent, const Options& options) : Group(parent) {
  position = options.position;

  float top = 0;
  for (const std::string& line : wrapLines(options.string, options.limit)) {
    if (!line.empty()) {
      lines_.push_back(&add<ShadowText>({.string = line,
                                         .font = options.font,
                                         .fontSize = options.fontSize,
                                         .textColor = options.textColor,
                                         .shadowColor = options.shadowColor,
                                         .shadowX = options.shadowX,
                                         .shadowY = options.shadowY,
                                         .anchor = topAnchorOf(options.align),
                                         .position = {0, top}}));
    }
    // Empty lines move the next one down too: at size 12 and line height 1.5 the tops are 0, 18
    // and 36, even if the second line has no text.
    top += options.fontSize * options.lineHeight;
  }
}

void WrappedText::setDisabledColor() {
  for (ShadowText* line : lines_) line->setDisabledColor();
}

WrappedText& newWrappedText(const Context&, engine::Group& parent, const WrappedText::Options& options) {
  return parent.add<WrappedText>(options);
}

}  // namespace uix
