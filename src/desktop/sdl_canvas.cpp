#include "desktop/sdl_canvas.h"

#include <utility>

#include <malloc.h>

#include "desktop/pictures.h"

namespace desktop {
namespace {

constexpr int kTextsBetweenSweeps = 64;

struct SdlTexture : platform::Texture {
  SdlTexture(std::uint64_t serial, SDL_Texture* texture, SDL_Surface& source)
      : Texture(serial),
        handle(texture),
        pixels{static_cast<float>(source.w), static_cast<float>(source.h)},
        isOpaque(source.format->Amask == 0 && !source.format->palette && !SDL_HasColorKey(&source)) {}

  Size size() const override { return pixels; }

  Handle<SDL_Texture, SDL_DestroyTexture> handle;
  Size pixels;
  bool isOpaque;
};

// Software OpenGL is markedly quicker where it need not blend.
SDL_BlendMode blendModeFor(const SdlTexture* texture, platform::Blend blend,
                           std::span<const platform::Vertex> vertices) {
  if (blend == platform::Blend::Additive) return SDL_BLENDMODE_ADD;
  const bool covers = (!texture || texture->isOpaque) &&
                      std::ranges::all_of(vertices, [](const auto& vertex) { return vertex.color.a == 255; });
  return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Left to itself, the C library soon serves even whole pictures from its heap, where each one freed leaves a hole.
// The heap itself may keep what the driver takes and frees in every frame.
void givePicturesBackToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

}  // namespace

SdlCanvas::SdlCanvas(Window& window, Presenter& presenter, std::filesystem::path fontFolder)
    : window_(window), presenter_(presenter), typesetter_(std::move(fontFolder)), softLayer_(window.renderer()) {
  givePicturesBackToTheSystem();
}

std::shared_ptr<platform::Texture> SdlCanvas::loadTexture(const std::filesystem::path& file) {
  return upload(loadPicture(file, kTextureLimit).surface.get());
}

platform::RenderedText SdlCanvas::renderText(std::string_view line, platform::Font font, float pixelsPerPoint) {
  TextKey key(line, font.name, font.size, pixelsPerPoint);
  if (const auto known = texts_.find(key); known != texts_.end()) return known->second;
  ++textsSinceSweep_;
  const Typesetter::Line set = typesetter_.render(line, font, pixelsPerPoint);
  return texts_[std::move(key)] = {upload(set.pixels.get()), set.area, set.hasColourLayer};
}

void SdlCanvas::draw(const platform::Texture* texture, platform::Blend blend,
                     std::span<const platform::Vertex> vertices, std::span<const int> indices) {
  vertices_.clear();
  for (const auto& [position, color, uv] : vertices) {
    const Point pixel = window_.viewport().toPixels(position);
    // SDL drops the whole batch when rounding has put one corner just outside its texture.
    vertices_.push_back({{pixel.x, pixel.y},
                         {color.r, color.g, color.b, color.a},
                         {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)}});
  }

  if (presenter_.isKeptFrameOpen()) {
    presenter_.take(vertices_);
  } else {
    presenter_.paintBackground();
  }
  // Opened by the first drawing, so that an empty layer costs nothing. A renderer without one draws straight on.
  if (std::exchange(wantsSoftLayer_, false)) drawsOnSoftLayer_ = softLayer_.open();
  if (drawsOnSoftLayer_) softLayer_.take(vertices_);

  const auto* source = static_cast<const SdlTexture*>(texture);
  SDL_Texture* handle = source ? source->handle.get() : nullptr;
  const SDL_BlendMode mode = blendModeFor(source, blend, vertices);
  if (handle) {
    SDL_SetTextureBlendMode(handle, mode);
  } else {
    SDL_SetRenderDrawBlendMode(&window_.renderer(), mode);
  }
  SDL_RenderGeometry(&window_.renderer(), handle, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// The soft layer lays itself on the window, not on the kept frame.
void SdlCanvas::beginSoftLayer() {
  wantsSoftLayer_ = !presenter_.isKeptFrameOpen();
}

void SdlCanvas::endSoftLayer() {
  if (drawsOnSoftLayer_) softLayer_.close();
  wantsSoftLayer_ = drawsOnSoftLayer_ = false;
}

void SdlCanvas::forgetIdleTexts() {
  if (textsSinceSweep_ < kTextsBetweenSweeps) return;
  std::erase_if(texts_, [](const auto& entry) { return entry.second.texture.use_count() <= 1; });
  textsSinceSweep_ = 0;
}

std::shared_ptr<platform::Texture> SdlCanvas::upload(SDL_Surface* pixels) {
  SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(&window_.renderer(), pixels) : nullptr;
  return texture ? std::make_shared<SdlTexture>(++textures_, texture, *pixels) : nullptr;
}

}  // namespace desktop
