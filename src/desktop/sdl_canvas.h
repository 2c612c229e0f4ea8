#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "desktop/half_resolution_layer.h"
#include "desktop/presenter.h"
#include "desktop/typesetter.h"
#include "desktop/window.h"
#include "platform/canvas.h"

namespace desktop {

// Its textures must go before the window does.
class SdlCanvas : public platform::Canvas {
 public:
  SdlCanvas(Window& window, Presenter& presenter, std::filesystem::path fontFolder);

  float pixelsPerPoint() const override { return window_.viewport().pixelsPerPoint(); }
  std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path& file) override;
  Size measureText(std::string_view line, platform::Font font) override { return typesetter_.measure(line, font); }
  platform::RenderedText renderText(std::string_view line, platform::Font font, float pixelsPerPoint) override;
  void draw(const platform::Texture* texture, platform::Blend blend, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override;
  void beginSoftLayer() override;
  void endSoftLayer() override;
  platform::KeptFrame beginKeptFrame() override { return presenter_.openKeptFrame(); }
  void redrawKeptFrame(const Rect& area) override { presenter_.redrawKeptFrame(area); }
  void endKeptFrame() override { presenter_.closeKeptFrame(); }

  // Between frames, once many texts were made since the last time, lets go of those that nothing holds. A frame may
  // hold a text's texture without sharing it until the frame ends.
  void forgetIdleTexts();

 private:
  // The line, the font's name and size, and the pixels to a point.
  using TextKey = std::tuple<std::string, std::string_view, float, float>;

  std::shared_ptr<platform::Texture> upload(SDL_Surface* pixels);

  Window& window_;
  Presenter& presenter_;
  Typesetter typesetter_;
  // A text shares its texture with its shadow, and with itself when a list is built again.
  std::map<TextKey, platform::RenderedText> texts_;
  int textsSinceSweep_ = 0;
  std::uint64_t textures_ = 0;
  std::vector<SDL_Vertex> vertices_;
  HalfResolutionLayer softLayer_;
  bool wantsSoftLayer_ = false;
  bool drawsOnSoftLayer_ = false;
};

}  // namespace desktop
