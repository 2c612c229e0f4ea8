#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

class Texture {
 public:
  // No other texture of the same canvas has `serial`, not even one made later where a freed one lay.
  explicit Texture(std::uint64_t serial) : serial_(serial) {}
  virtual ~Texture() = default;

  // In pixels.
  virtual Size size() const = 0;

  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_;
};

struct Font {
  // The name of a file in assets/fonts, without its ending. It is always a constant.
  std::string_view name = "System";
  float size = 12;
};

// One line of text, its type in white.
struct RenderedText {
  std::shared_ptr<Texture> texture;
  // Where the texture lies, from the top left of the box that measureText gives.
  Rect area;
  // When set, glyphs with colours of their own, as emoji have, lie in the texture's lower half, in those colours, and
  // all else in its upper half. Each half covers `area`.
  bool hasColourLayer = false;
};

struct Vertex {
  Point position;
  Color color;
  // As shares of the texture's size.
  Point uv;
};

enum class Blend { Normal, Additive };

// What a canvas's kept frame holds when it is opened.
enum class KeptFrame {
  // The canvas keeps none; draw straight on.
  None,
  // Nothing that can be relied on, as after the window changed its size: all of it must be drawn again.
  Lost,
  // The frame last drawn on it.
  Held,
};

// Draws in content coordinates; the platform fits them to its screen.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Changes when the window is resized.
  virtual float pixelsPerPoint() const = 0;

  // Null for a file that is missing or is not a whole picture.
  virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) = 0;

  // The box of one line. It does not depend on pixelsPerPoint, so that a layout holds at every window size.
  virtual Size measureText(std::string_view line, Font font) = 0;
  virtual RenderedText renderText(std::string_view line, Font font, float pixelsPerPoint) = 0;

  // Triangles, three indices each. Without a texture they take their vertices' colours alone.
  virtual void draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                    std::span<const int> indices) = 0;

  // Until the matching end, additive drawing may go to a layer of half the resolution, which is then added to what was
  // drawn before as one picture. Soft light looks the same so, and fills a quarter of the pixels: a burst of flares
  // that overlap twenty times over is otherwise what a frame spends most on. Layers do not nest. Drawing straight on
  // is the same but for the cost.
  virtual void beginSoftLayer() {}
  virtual void endSoftLayer() {}

  // The whole window's pixels, kept from one frame to the next, so that a frame that changes little need draw afresh
  // only that: the window's own, or a picture of them. Until the matching end, drawing goes to it; the end shows it on
  // the window. Soft layers are drawn straight on meanwhile.
  virtual KeptFrame beginKeptFrame() { return KeptFrame::None; }
  // Later drawing on the kept frame changes only `area`, which starts again as the window's bare background.
  virtual void redrawKeptFrame(const Rect& /*area*/) {}
  virtual void endKeptFrame() {}
};

}  // namespace platform
