#pragma once

#include <optional>

#include <SDL.h>
#include <SDL_opengl.h>

namespace desktop {

// Copies the pixels of one frame buffer of OpenGL onto another, as the driver copies memory, without drawing.
class FramebufferBlit {
 public:
  // Where the renderer's context, which must be current, has the copy by the names that are loaded.
  static std::optional<FramebufferBlit> find();

  GLuint boundFrame() const;
  // `area` on both, in OpenGL's rows from the bottom; past the clip, which is put back as it was.
  void copy(GLuint from, GLuint onto, const SDL_Rect& area) const;

 private:
  void(APIENTRY* getIntegerv_)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled_)(GLenum) = nullptr;
  void(APIENTRY* enable_)(GLenum) = nullptr;
  void(APIENTRY* disable_)(GLenum) = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind_ = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit_ = nullptr;
};

}  // namespace desktop
