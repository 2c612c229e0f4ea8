/*
 * Carries one key press, with its modifiers, to modals and text fields.
 */
#pragma once

#include <SDL_keycode.h>

namespace desktop {

struct Key {
  SDL_Keycode code = SDLK_UNKNOWN;
  bool control = false;
  bool shift = false;
};

}  // namespace desktop
