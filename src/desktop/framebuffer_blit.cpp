#include "desktop/framebuffer_blit.h"

#include <cstdlib>

namespace desktop {
namespace {

template <typename Function>
bool load(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

// OpenGL 3.0 made the copy a part of itself.
bool isVersion3(const GLubyte*(APIENTRY* getString)(GLenum)) {
  const auto* version = reinterpret_cast<const char*>(getString(GL_VERSION));
  return version && std::atoi(version) >= 3;
}

}  // namespace

// The names are found whether or not the driver has the copy, so it must say that it has: by its version, or by the
// extension whose names it then has. The frame buffers' bindings, and the names of their targets, are the same.
std::optional<FramebufferBlit> FramebufferBlit::find() {
  const GLubyte*(APIENTRY * getString)(GLenum) = nullptr;
  if (!load(getString, "glGetString")) return std::nullopt;
  const bool hasCore = isVersion3(getString) || SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE;
  const bool hasExtension = SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit") == SDL_TRUE &&
                            SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object") == SDL_TRUE;
  if (!hasCore && !hasExtension) return std::nullopt;
  FramebufferBlit blit;
  if (!load(blit.getIntegerv_, "glGetIntegerv") || !load(blit.isEnabled_, "glIsEnabled") ||
      !load(blit.enable_, "glEnable") || !load(blit.disable_, "glDisable") ||
      !load(blit.bind_, hasCore ? "glBindFramebuffer" : "glBindFramebufferEXT") ||
      !load(blit.blit_, hasCore ? "glBlitFramebuffer" : "glBlitFramebufferEXT")) {
    return std::nullopt;
  }
  return blit;
}

GLuint FramebufferBlit::boundFrame() const {
  GLint frame = 0;
  getIntegerv_(GL_FRAMEBUFFER_BINDING, &frame);
  return static_cast<GLuint>(frame);
}

void FramebufferBlit::copy(GLuint from, GLuint onto, const SDL_Rect& area) const {
  const GLboolean wasClipped = isEnabled_(GL_SCISSOR_TEST);
  disable_(GL_SCISSOR_TEST);
  bind_(GL_READ_FRAMEBUFFER, from);
  bind_(GL_DRAW_FRAMEBUFFER, onto);
  const int right = area.x + area.w;
  const int top = area.y + area.h;
  blit_(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  bind_(GL_FRAMEBUFFER, onto);
  if (wasClipped) enable_(GL_SCISSOR_TEST);
}

}  // namespace desktop
