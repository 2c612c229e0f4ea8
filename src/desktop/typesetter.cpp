#include "desktop/typesetter.h"

#include "base/text.h"

namespace desktop {
namespace {

constexpr int kRulerSize = 1024;
constexpr std::size_t kWidthsRemembered = 2048;
constexpr int kRim = 1;
constexpr int kWidestLine = 4096;
constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr std::string_view kEastAsianFallback = "FallbackEastAsian";

void startFonts() {
  if (TTF_Init() != 0) throwSdlError("cannot set type");
}

TTF_Font* openFont(const std::filesystem::path& file, int hinting) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), kRulerSize);
  if (!font) throwSdlError("cannot open " + file.string());
  TTF_SetFontHinting(font, hinting);
  return font;
}

// Sizes are whole numbers to SDL; at one dot to the inch, they count in 72nds of a pixel.
void setPixelSize(TTF_Font* font, float pixels) {
  TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(std::max(pixels, 1.0F) * 72)), 1, 1);
}

std::u32string printableCharacters(std::string_view line) {
  auto characters = base::decodeUtf8(line);
  if (!characters) {
    characters.emplace();
    for (const unsigned char byte : line) *characters += byte < 0x80 ? char32_t{byte} : U'\uFFFD';
  }
  for (char32_t& character : *characters) character = std::max(character, U' ');
  return *characters;
}

// Placed from where the line's baseline begins.
struct Piece {
  Surface pixels;
  SDL_Rect place;
};

}  // namespace

Typesetter::Typesetter(std::filesystem::path fontFolder) : library_(startFonts), folder_(std::move(fontFolder)) {}

Size Typesetter::measure(std::string_view line, platform::Font font) {
  float width = 0;
  for (const Run& run : runsOf(line, font.name)) width += run.face->widthOf(run.text);
  const float height = static_cast<float>(TTF_FontHeight(faceNamed(font.name).ruler.get())) / kRulerSize;
  return {width * font.size, height * font.size};
}

Typesetter::Line Typesetter::render(std::string_view line, platform::Font font, float pixelsPerPoint) {
  const float size = font.size * pixelsPerPoint;
  std::vector<Piece> pieces;
  SDL_Rect bounds{};
  float x = 0;
  for (const Run& run : runsOf(line, font.name)) {
    TTF_Font* pen = run.face->pen.get();
    setPixelSize(pen, size);
    if (Surface pixels{TTF_RenderUTF8_Blended(pen, run.text.c_str(), kInk)}) {
      const SDL_Rect place{static_cast<int>(std::lround(x)), -TTF_FontAscent(pen), pixels->w, pixels->h};
      SDL_UnionRect(&bounds, &place, &bounds);
      pieces.push_back({std::move(pixels), place});
    }
    x += run.face->widthOf(run.text) * size;
  }
  if (pieces.empty()) return {};

  bounds = {bounds.x - kRim, bounds.y - kRim, std::min(bounds.w + 2 * kRim, kWidestLine), bounds.h + 2 * kRim};
  Surface whole = newSurface(bounds.w, bounds.h);
  SDL_FillRect(whole.get(), nullptr, 0x00FFFFFF);
  for (const Piece& piece : pieces) {
    SDL_Rect place{piece.place.x - bounds.x, piece.place.y - bounds.y};
    SDL_SetSurfaceBlendMode(piece.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(piece.pixels.get(), nullptr, whole.get(), &place);
  }

  const float baseline = font.size * static_cast<float>(TTF_FontAscent(faceNamed(font.name).ruler.get())) / kRulerSize;
  const auto points = [&](int pixels) { return static_cast<float>(pixels) / pixelsPerPoint; };
  return {std::move(whole), {points(bounds.x), baseline + points(bounds.y), points(bounds.w), points(bounds.h)}};
}

float Typesetter::Face::widthOf(const std::string& text) {
  if (widths.size() >= kWidthsRemembered) widths.clear();
  const auto [entry, isNew] = widths.try_emplace(text);
  if (isNew) TTF_SizeUTF8(ruler.get(), text.c_str(), &entry->second, nullptr);
  return static_cast<float>(entry->second) / kRulerSize;
}

Typesetter::Face& Typesetter::faceNamed(std::string_view name) {
  if (const auto known = faces_.find(name); known != faces_.end()) return known->second;
  const auto file = folder_ / (std::string(name) + ".ttf");
  // Light hinting works up and down only. Across, glyphs keep their exact places, and so a line its measured width.
  Face face{.ruler = FontHandle(openFont(file, TTF_HINTING_NONE)),
            .pen = FontHandle(openFont(file, TTF_HINTING_LIGHT_SUBPIXEL))};
  return faces_.emplace(name, std::move(face)).first->second;
}

Typesetter::Face& Typesetter::faceFor(char32_t character, std::string_view fontName) {
  const std::string_view fallback = fontName.ends_with("Bold") ? "FallbackBold" : "Fallback";
  for (const std::string_view name : {fontName, fallback, kEastAsianFallback}) {
    if (Face& face = faceNamed(name); TTF_GlyphIsProvided32(face.ruler.get(), character)) return face;
  }
  return faceNamed(fallback);
}

std::vector<Typesetter::Run> Typesetter::runsOf(std::string_view line, std::string_view fontName) {
  std::vector<Run> runs;
  for (const char32_t character : printableCharacters(line)) {
    Face* face = &faceFor(character, fontName);
    if (runs.empty() || runs.back().face != face) runs.push_back({face});
    runs.back().text += base::encodeUtf8({&character, 1});
  }
  return runs;
}

}  // namespace desktop
