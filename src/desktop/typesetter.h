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
// the one for Chinese, Japanese and Korean.
class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path fontFolder);

  struct Line {
    // White, with a clear rim. Null when there is nothing to draw.
    Surface pixels;
    // In points, from the top left of the measured box.
    Rect area;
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
    std::unordered_map<std::string, int> widths;

    // As a share of the font's size.
    float widthOf(const std::string& text);
  };

  struct Run {
    Face* face;
    std::string text;
  };

  Face& faceNamed(std::string_view name);
  Face& faceFor(char32_t character, std::string_view fontName);
  std::vector<Run> runsOf(std::string_view line, std::string_view fontName);

  Library<TTF_Quit> library_;
  std::filesystem::path folder_;
  std::map<std::string, Face, std::less<>> faces_;
};

}  // namespace desktop
