#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "desktop/handle.h"

namespace desktop {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Four bytes a pixel, straight alpha. Null when there is no memory for it.
inline Surface newSurface(int width, int height) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace desktop
