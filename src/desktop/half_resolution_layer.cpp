#include "desktop/half_resolution_layer.h"

#include <cmath>

namespace desktop {

bool HalfResolutionLayer::open() {
  if (isUnavailable_ || !fitWindow() || SDL_SetRenderTarget(&renderer_, texture_.get()) != 0) {
    isUnavailable_ = true;
    return false;
  }
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  // Added light leaves the opacity alone, so the whole layer is added in the end.
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(&renderer_, &stale_);
  drawn_ = {};
  return true;
}

void HalfResolutionLayer::take(std::span<SDL_Vertex> vertices) {
  for (SDL_Vertex& vertex : vertices) {
    vertex.position.x /= 2;
    vertex.position.y /= 2;
    // A pixel more on every side, which the filter reads when it enlarges the layer.
    const SDL_Rect around{static_cast<int>(std::floor(vertex.position.x)) - 1,
                          static_cast<int>(std::floor(vertex.position.y)) - 1, 3, 3};
    if (SDL_RectEmpty(&drawn_)) {
      drawn_ = around;
    } else {
      SDL_UnionRect(&drawn_, &around, &drawn_);
    }
  }
}

void HalfResolutionLayer::close() {
  SDL_SetRenderTarget(&renderer_, nullptr);
  const SDL_Rect layer = whole();
  SDL_Rect laid{};
  if (SDL_IntersectRect(&drawn_, &layer, &laid) == SDL_TRUE) {
    const SDL_Rect onWindow{laid.x * 2, laid.y * 2, laid.w * 2, laid.h * 2};
    SDL_RenderCopy(&renderer_, texture_.get(), &laid, &onWindow);
  }
  stale_ = laid;
}

SDL_Rect HalfResolutionLayer::whole() const {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
  return {0, 0, width, height};
}

// A new texture holds anything, so all of it is stale.
bool HalfResolutionLayer::fitWindow() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const SDL_Rect wanted{0, 0, (width + 1) / 2, (height + 1) / 2};
  const SDL_Rect held = texture_ ? whole() : SDL_Rect{};
  if (texture_ && held.w == wanted.w && held.h == wanted.h) return true;
  texture_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.w, wanted.h));
  stale_ = wanted;
  return texture_ && SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_ADD) == 0;
}

}  // namespace desktop
