#include "desktop/typesetter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/clusters.h"
#include "base/text.h"
#include "desktop/colour_glyphs.h"

namespace desktop {
namespace {

constexpr int kRulerSize = 1024;
constexpr std::size_t kWidthsRemembered = 2048;
constexpr int kRim = 1;
constexpr int kWidestLine = 4096;
constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr std::string_view kEastAsianFallback = "FallbackEastAsian";
constexpr std::string_view kEmojiFallback = "FallbackEmoji";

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

// A font of pictures at one size keeps its height whatever size it is given.
int fixedHeightOf(TTF_Font* ruler) {
  const int height = TTF_FontHeight(ruler);
  TTF_SetFontSize(ruler, kRulerSize / 2);
  const bool isFixed = TTF_FontHeight(ruler) == height;
  TTF_SetFontSize(ruler, kRulerSize);
  return isFixed ? height : 0;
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
  bool isInColour = false;
};

// Glyphs in colour, and those of a font of one size, are brought to the size wanted here, since SDL_ttf does neither.
std::optional<Piece> pieceOf(TTF_Font* pen, int fixedHeight, const std::string& text, float pixelsPerUnit, float x) {
  if (fixedHeight == 0) setPixelSize(pen, pixelsPerUnit);
  Surface pixels{TTF_RenderUTF8_Blended(pen, text.c_str(), kInk)};
  if (!pixels) return std::nullopt;
  const bool isInColour = desktop::isInColour(*pixels);
  const float scale = fixedHeight > 0 ? pixelsPerUnit / static_cast<float>(fixedHeight) : 1;
  if (isInColour || fixedHeight > 0) {
    const auto scaled = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    pixels = straightened(*pixels, scaled(pixels->w), scaled(pixels->h));
    if (!pixels) return std::nullopt;
  }
  const SDL_Rect place{static_cast<int>(std::lround(x)),
                       -static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(pen)) * scale)), pixels->w,
                       pixels->h};
  return Piece{std::move(pixels), place, isInColour};
}

}  // namespace

Typesetter::Typesetter(std::filesystem::path fontFolder) : library_(startFonts), folder_(std::move(fontFolder)) {}

Size Typesetter::measure(std::string_view line, platform::Font font) {
  float width = 0;
  for (const Run& run : runsOf(line, font.name)) width += run.face->widthOf(run.text) * pointsPerUnit(*run.face, font);
  return {width, lineHeight(font)};
}

Typesetter::Line Typesetter::render(std::string_view line, platform::Font font, float pixelsPerPoint) {
  std::vector<Piece> pieces;
  SDL_Rect bounds{};
  float x = 0;
  for (const Run& run : runsOf(line, font.name)) {
    const float pixelsPerUnit = pointsPerUnit(*run.face, font) * pixelsPerPoint;
    if (auto piece = pieceOf(run.face->pen.get(), run.face->fixedHeight, run.text, pixelsPerUnit, x)) {
      SDL_UnionRect(&bounds, &piece->place, &bounds);
      pieces.push_back(std::move(*piece));
    }
    x += run.face->widthOf(run.text) * pixelsPerUnit;
  }
  if (pieces.empty()) return {};

  bounds = {bounds.x - kRim, bounds.y - kRim, std::min(bounds.w + 2 * kRim, kWidestLine), bounds.h + 2 * kRim};
  const bool hasColourLayer = std::ranges::any_of(pieces, &Piece::isInColour);
  Surface whole = newSurface(bounds.w, bounds.h * (hasColourLayer ? 2 : 1));
  SDL_FillRect(whole.get(), nullptr, 0x00FFFFFF);
  for (const Piece& piece : pieces) {
    SDL_Rect place{piece.place.x - bounds.x, piece.place.y - bounds.y + (piece.isInColour ? bounds.h : 0)};
    SDL_SetSurfaceBlendMode(piece.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(piece.pixels.get(), nullptr, whole.get(), &place);
  }

  const float baseline = font.size * static_cast<float>(TTF_FontAscent(faceNamed(font.name).ruler.get())) / kRulerSize;
  const auto points = [&](int pixels) { return static_cast<float>(pixels) / pixelsPerPoint; };
  return {.pixels = std::move(whole),
          .area = {points(bounds.x), baseline + points(bounds.y), points(bounds.w), points(bounds.h)},
          .hasColourLayer = hasColourLayer};
}

float Typesetter::Face::widthOf(const std::string& text) {
  if (widths.size() >= kWidthsRemembered) widths.clear();
  const auto [entry, isNew] = widths.try_emplace(text);
  if (isNew) TTF_SizeUTF8(ruler.get(), text.c_str(), &entry->second, nullptr);
  return static_cast<float>(entry->second) / static_cast<float>(fixedHeight > 0 ? fixedHeight : kRulerSize);
}

Typesetter::Face& Typesetter::faceNamed(std::string_view name) {
  if (const auto known = faces_.find(name); known != faces_.end()) return known->second;
  const auto file = folder_ / (std::string(name) + ".ttf");
  // Light hinting works up and down only. Across, glyphs keep their exact places, and so a line its measured width.
  Face face{.ruler = FontHandle(openFont(file, TTF_HINTING_NONE)),
            .pen = FontHandle(openFont(file, TTF_HINTING_LIGHT_SUBPIXEL))};
  face.fixedHeight = fixedHeightOf(face.ruler.get());
  return faces_.emplace(name, std::move(face)).first->second;
}

Typesetter::Face& Typesetter::faceFor(std::u32string_view cluster, std::string_view fontName) {
  const std::string_view fallback = fontName.ends_with("Bold") ? "FallbackBold" : "Fallback";
  std::array names{fontName, fallback, kEastAsianFallback, kEmojiFallback};
  if (base::prefersColour(cluster)) std::rotate(names.begin(), names.end() - 1, names.end());
  for (const std::string_view name : names) {
    if (Face& face = faceNamed(name); TTF_GlyphIsProvided32(face.ruler.get(), cluster.front())) return face;
  }
  return faceNamed(fallback);
}

// A cluster stays whole within one run, so that SDL_ttf can join it into one picture.
std::vector<Typesetter::Run> Typesetter::runsOf(std::string_view line, std::string_view fontName) {
  std::vector<Run> runs;
  const std::u32string characters = printableCharacters(line);
  for (std::size_t start = 0; start < characters.size();) {
    const std::size_t end = base::endOfCluster(characters, start);
    const std::u32string_view cluster = std::u32string_view(characters).substr(start, end - start);
    Face* face = &faceFor(cluster, fontName);
    if (runs.empty() || runs.back().face != face) runs.push_back({face});
    runs.back().text += base::encodeUtf8(cluster);
    start = end;
  }
  return runs;
}

float Typesetter::lineHeight(platform::Font font) {
  return font.size * static_cast<float>(TTF_FontHeight(faceNamed(font.name).ruler.get())) / kRulerSize;
}

float Typesetter::pointsPerUnit(const Face& face, platform::Font font) {
  return face.fixedHeight > 0 ? lineHeight(font) : font.size;
}

}  // namespace desktop
