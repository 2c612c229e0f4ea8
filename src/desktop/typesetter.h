#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "desktop/sdl.h"
#include "engine/types.h"

namespace desktop {

// Sets single lines of type. What a font lacks is taken from the fallback font of the same weight, or else from
// the one for Chinese, Japanese and Korean, or the one of emoji, which comes first for what is best in colour.
class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path fontFolder);

  struct Line {
    // White, with a clear rim; with a colour layer, as much again below that, holding only the glyphs that have
    // colours of their own, in those colours, as the upper half leaves them out. Null when there is nothing to draw.
    Surface pixels;
    // Of one layer, in points, from the top left of the measured box.
    Rect area;
    bool hasColourLayer = false;
  };

  // Both throw std::runtime_error when a font's file cannot be opened.
  Size measure(std::string_view line, platform::Font font);
  Line render(std::string_view line, platform::Font font, float pixelsPerPoint);

 private:
  using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

  struct Face {
    // Stays at one large size, where rounding to pixels does not count.
    FontHandle ruler;
    FontHandle pen;
    // A font of pictures drawn at one size only, as colour emoji are, has their height in pixels here. It is set as
    // tall as the line's own font.
    int fixedHeight = 0;
    std::unordered_map<std::string, int> widths;

    // As a share of the font's size, or of the line's height for a font of one size.
    float widthOf(const std::string& text);
  };

  struct Run {
    Face* face;
    std::string text;
  };

  Face& faceNamed(std::string_view name);
  Face& faceFor(std::u32string_view cluster, std::string_view fontName);
  std::vector<Run> runsOf(std::string_view line, std::string_view fontName);
  float lineHeight(platform::Font font);
  // What a run's widthOf counts in.
  float pointsPerUnit(const Face& face, platform::Font font);

  Library<TTF_Quit> library_;
  std::filesystem::path folder_;
  std::map<std::string, Face, std::less<>> faces_;
};

}  // namespace desktop
