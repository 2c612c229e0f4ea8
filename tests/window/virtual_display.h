#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <sys/types.h>

// A display server of its own for the test, which ends with it. DISPLAY names it meanwhile.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t server_ = 0;
};

// What the window shows, as the display server has it, row by row; red, green and blue.
std::vector<std::uint32_t> shownPixels(SDL_Window& window);

// Of the pixels that the display server holds for the window, those whose fourth byte, which a window of 24 bits leaves
// unused, is not 255: a compositor that takes the window's pixels as they lie may show them as translucent.
int translucentPixels(SDL_Window& window);

// Lays another window over a part of this one, and takes it away again, so that the part must be shown afresh.
void coverAWhile(SDL_Window& window, const SDL_Rect& part);

// Resizes the window on the display server alone, as it may be before SDL has read of it.
void resizeUnheard(SDL_Window& window, int width, int height);
