#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "desktop/typesetter.h"
#include "desktop/window.h"
#include "platform/canvas.h"

namespace desktop {

// Its textures must go before the window does.
class SdlCanvas : public platform::Canvas {
 public:
  SdlCanvas(Window& window, std::filesystem::path fontFolder);

  float pixelsPerPoint() const override { return window_.viewport().pixelsPerPoint(); }
  std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path& file) override;
  Size measureText(std::string_view line, platform::Font font) override { return typesetter_.measure(line, font); }
  platform::RenderedText renderText(std::string_view line, platform::Font font, float pixelsPerPoint) override;
  void draw(const platform::Texture* texture, platform::Blend blend, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override;

 private:
  // The line, the font's name and size, and the pixels to a point.
  using TextKey = std::tuple<std::string, std::string_view, float, float>;

  // Lasts while somebody shows it, so that a text and its shadow share one texture.
  struct SharedText {
    std::weak_ptr<platform::Texture> texture;
    Rect area;
  };

  std::shared_ptr<platform::Texture> upload(SDL_Surface* pixels);

  Window& window_;
  Typesetter typesetter_;
  std::map<TextKey, SharedText> texts_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace desktop
