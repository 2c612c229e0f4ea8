#pragma once

#include <memory>
#include <span>

#include <SDL.h>

namespace desktop {

// Shows parts of the window's frame buffer on the window through GLX, and leaves all of the frame buffer as it was,
// where the driver can: a frame drawn on the last one then costs what changed, to draw and to show.
class GlxPartCopy {
 public:
  // Null unless the renderer's context, which must be current, is one of GLX whose driver can copy a part alone.
  static std::unique_ptr<GlxPartCopy> find(SDL_Renderer& renderer);
  ~GlxPartCopy();
  GlxPartCopy(const GlxPartCopy&) = delete;
  GlxPartCopy& operator=(const GlxPartCopy&) = delete;

  // `parts` in pixels from the top of a frame buffer fitted to a window of `size`; what was drawn before is shown
  // first. `isNewlyFitted` where the frame buffer was drawn on for the first time since the buffers were swapped.
  // False where what was shown cannot be relied on: the window or the frame buffer has another size, or the display
  // server refused a part.
  bool show(std::span<const SDL_Rect> parts, SDL_Point size, bool isNewlyFitted) const;

 private:
  struct Calls;
  explicit GlxPartCopy(const Calls& calls);

  // Of the window as the display server has it now, which may be ahead of the window's events.
  SDL_Point windowPixels() const;
  bool isFittedTo(SDL_Point size) const;
  bool isInside(int x, int y) const;
  bool copy(std::span<const SDL_Rect> parts, int height) const;

  std::unique_ptr<const Calls> calls_;
};

}  // namespace desktop
