#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/buffer_copy.h"
#include "desktop/sdl.h"
#include "desktop/viewport.h"

namespace desktop {

// The one window, showing the device's screen as large as it fits.
class Window {
 public:
  // Round the screen, and under it.
  static constexpr SDL_Color kBackground{0x04, 0x16, 0x1e, 0xff};

  // `screen` is the visible screen in content coordinates. Throws std::runtime_error when there is no display.
  Window(const std::string& title, Rect screen, const std::filesystem::path& icon);

  SDL_Renderer& renderer() const { return *renderer_; }
  const Viewport& viewport() const { return viewport_; }

  // Between content coordinates and those of SDL's events, which are not pixels on a dense screen.
  Point toContent(int x, int y) const;
  SDL_Rect toWindow(const Rect& area) const;

  // The whole pixels that the screen, or a part of it, touches.
  SDL_Rect pixelsOf(const Rect& area) const;
  // Those that show the screen, where the frame's clip begins.
  SDL_Rect visiblePixels() const { return scaled(screen_, 1); }

  int refreshRate() const;

  void onResized();
  // What the window shows was lost, as under another window, though its frame buffer holds it.
  void onExposed() { showsAll_ = true; }
  void beginFrame();
  void endFrame();

  // Whether a frame may be drawn in parts on the last one, which its frame buffer keeps, and only they be shown.
  bool drawsInParts() const { return bufferCopy_.isAvailable(); }
  // Until it ends, the frame is drawn in parts, and each is shown when it ends. False where the frame buffer does not
  // hold the last frame, so that all of the screen must be drawn again; the background around it is then painted.
  bool beginParts();
  void showPart(const SDL_Rect& pixels) { parts_.push_back(pixels); }

  // Until the frame ends, drawing goes on the window's background, which the first call paints.
  void paintBackground();
  // The screen is about to be covered whole, so the background is needed only around it.
  void paintBackgroundAroundScreen();

 private:
  Size pixels() const;
  float density() const;
  SDL_Rect scaled(const Rect& area, float unitsPerPixel) const;
  void showParts();
  void swapBuffers();

  Library<SDL_Quit> video_;
  Rect screen_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Viewport viewport_;
  bool needsBackground_ = true;
  BufferCopy bufferCopy_;
  bool isInParts_ = false;
  std::vector<SDL_Rect> parts_;
  // Of the last frame.
  bool holdsFrame_ = false;
  // Whether the buffers were swapped since the frame buffer was last drawn on, as when it is new: it is fitted to the
  // window when it is next drawn on.
  bool isSwapped_ = true;
  // The window's pixels that the frame buffer was fitted to.
  Size bufferSize_;
  bool showsAll_ = true;
};

}  // namespace desktop
