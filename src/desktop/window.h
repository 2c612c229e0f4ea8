#pragma once

#include <filesystem>
#include <string>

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

  // Of the window as SDL has it, which the viewport fits.
  Size pixels() const;

 private:
  float density() const;
  SDL_Rect scaled(const Rect& area, float unitsPerPixel) const;

  Library<SDL_Quit> video_;
  Rect screen_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Viewport viewport_;
};

}  // namespace desktop
