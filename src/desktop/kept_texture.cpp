#include "desktop/kept_texture.h"

#include <string_view>

namespace desktop {

platform::KeptFrame KeptTexture::open() {
  const bool isNew = !fitWindow();
  if (isUnavailable_ || SDL_SetRenderTarget(&renderer_, texture_.get()) != 0) {
    isUnavailable_ = true;
    return platform::KeptFrame::None;
  }
  return isNew ? platform::KeptFrame::Lost : platform::KeptFrame::Held;
}

SDL_Rect KeptTexture::turnedOver(const SDL_Rect& pixels) const {
  return isUpsideDown_ ? SDL_Rect{pixels.x, size_.y - pixels.y - pixels.h, pixels.w, pixels.h} : pixels;
}

void KeptTexture::take(std::span<SDL_Vertex> vertices) const {
  if (!isUpsideDown_) return;
  for (SDL_Vertex& vertex : vertices) vertex.position.y = static_cast<float>(size_.y) - vertex.position.y;
}

void KeptTexture::leave() {
  frame_ = 0;
  if (blit_) {
    SDL_RenderFlush(&renderer_);
    frame_ = blit_->boundFrame();
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
}

// Row for row, as the frame was drawn upside down, where the driver may copy the memory as it is instead of drawing
// a picture; only the screen.
void KeptTexture::lay(const SDL_Rect& visible) {
  if (frame_ != 0) {
    SDL_RenderFlush(&renderer_);
    return blit_->copy(frame_, blit_->boundFrame(), turnedOver(visible));
  }
  SDL_RenderCopyEx(&renderer_, texture_.get(), nullptr, nullptr, 0, nullptr,
                   isUpsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void KeptTexture::learnRenderer() {
  // OpenGL counts the rows of a texture that it draws on from the bottom, where the window's count from the top.
  // Drawn on upside down, shapes meet the rows of pixels exactly as on the window, to the pixel whose centre lies on
  // an edge, and the frame is turned back as it is laid.
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(&renderer_, &renderer);
  isUpsideDown_ = std::string_view(renderer.name).starts_with("opengl");
  // SDL's renderer of that name draws on a texture through a frame buffer of OpenGL, which can be copied whole.
  blit_.reset();
  if (std::string_view(renderer.name) == "opengl") blit_ = FramebufferBlit::find();
}

// False when the texture is new, or made again for a new size, and holds nothing yet.
bool KeptTexture::fitWindow() {
  SDL_Point wanted{};
  SDL_GetRendererOutputSize(&renderer_, &wanted.x, &wanted.y);
  if (texture_ && wanted.x == size_.x && wanted.y == size_.y) return true;
  texture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.x, wanted.y));
  size_ = wanted;
  learnRenderer();
  // Laid pixel on pixel, and over all that lies below.
  if (!texture_ || SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest) != 0) {
    texture_.reset();
    isUnavailable_ = true;
  }
  return false;
}

}  // namespace desktop
