#pragma once

#include <optional>
#include <span>

#include "desktop/framebuffer_blit.h"
#include "desktop/handle.h"
#include "platform/canvas.h"

namespace desktop {

// A texture of the window's pixels that keeps the last frame from one to the next, and is laid on the window whole.
class KeptTexture {
 public:
  explicit KeptTexture(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Makes it the target. `Lost` where it is new, as for a window of a new size; `None` where the renderer cannot.
  platform::KeptFrame open();

  // The window's pixels as they lie on the texture.
  SDL_Rect turnedOver(const SDL_Rect& pixels) const;
  // Moves vertices in the window's pixels to the texture's.
  void take(std::span<SDL_Vertex> vertices) const;

  // The window is the target again.
  void leave();
  // The window's pixels `visible`, which show the screen, as the texture holds them.
  void lay(const SDL_Rect& visible);

 private:
  bool fitWindow();
  // How to draw on the texture and lay it on the window with this renderer.
  void learnRenderer();

  SDL_Renderer& renderer_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  SDL_Point size_{};
  bool isUnavailable_ = false;
  bool isUpsideDown_ = false;
  std::optional<FramebufferBlit> blit_;
  // The texture's frame buffer, as it was left, where it can be copied whole.
  GLuint frame_ = 0;
};

}  // namespace desktop
