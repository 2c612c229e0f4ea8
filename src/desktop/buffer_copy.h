#pragma once

#include <memory>

#include <SDL.h>

namespace desktop {

// Shows a part of the window's frame buffer on the window, and leaves all of the frame buffer as it was, where the
// driver can: a frame drawn on the last one then costs what changed, to draw and to show. Swapping the buffers would
// leave nothing that can be relied on.
class BufferCopy {
 public:
  // For the renderer's context of OpenGL, which must be current.
  explicit BufferCopy(SDL_Renderer& renderer);
  ~BufferCopy();
  BufferCopy(const BufferCopy&) = delete;
  BufferCopy& operator=(const BufferCopy&) = delete;

  bool isAvailable() const { return glx_ != nullptr; }

  // `part` in pixels from the top of a frame buffer of this height. What was drawn before is shown first.
  void show(const SDL_Rect& part, int height) const;

  // Of the window as the display server has it now, which may be ahead of the window's events. The frame buffer takes
  // them on when it is first drawn on after the buffers are swapped.
  SDL_Point windowPixels() const;

 private:
  struct Glx;
  std::unique_ptr<const Glx> glx_;
};

}  // namespace desktop
