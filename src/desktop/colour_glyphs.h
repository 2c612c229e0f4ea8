#pragma once

#include "desktop/sdl.h"

// Both take surfaces in SDL_PIXELFORMAT_ARGB8888, as SDL_ttf renders blended type.
namespace desktop {

// Whether a rendered run holds a pixel of any colour but white, as glyphs of plain type set in white do not.
bool isInColour(const SDL_Surface& run);

// SDL_ttf hands on colour glyphs as FreeType draws them, with their colours premultiplied by their alpha. This gives
// them at another size, each pixel the average of those that it covers, and with straight alpha as surfaces hold it.
// Null when there is no memory for it.
Surface straightened(const SDL_Surface& premultiplied, int width, int height);

}  // namespace desktop
