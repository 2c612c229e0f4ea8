#pragma once

#include <span>

#include "desktop/handle.h"
#include "desktop/sdl.h"

namespace desktop {

// The canvas's soft layer: a texture of half the window's pixels. Only the part that was drawn on is laid over the
// window, and cleared the next time.
class HalfResolutionLayer {
 public:
  explicit HalfResolutionLayer(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Makes the layer the target. False where the renderer cannot, and the drawing should go straight on.
  bool open();

  // Moves the vertices from the window's pixels to the layer's, and widens the part to lay over the window.
  void take(std::span<SDL_Vertex> vertices);

  // Lays what was drawn over the window, which is the target again.
  void close();

 private:
  SDL_Rect whole() const;
  bool fitWindow();

  SDL_Renderer& renderer_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  bool isUnavailable_ = false;
  SDL_Rect drawn_{};
  SDL_Rect stale_{};
};

}  // namespace desktop
