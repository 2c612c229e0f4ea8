#include "desktop/buffer_copy.h"

#include <string_view>

#include <dlfcn.h>

// Kept here, away from other code: the headers of X define names such as None.
#include <X11/Xlib.h>

namespace desktop {
namespace {

using Drawable = XID;

// GLX_WIDTH and GLX_HEIGHT.
constexpr int kWidth = 0x801D;
constexpr int kHeight = 0x801E;

template <typename Function>
bool find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

// Asked through SDL's loader of OpenGL, which is EGL's where the context is one of EGL, a name of GLX may give a stub
// that returns anything. GLX's own library, where SDL has loaded it, knows whether one of its contexts is current.
bool isGlxCurrent() {
  void* library = ::dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return false;
  const auto currentContext = reinterpret_cast<void* (*)()>(::dlsym(library, "glXGetCurrentContext"));
  const bool isCurrent = currentContext && currentContext();
  ::dlclose(library);
  return isCurrent;
}

// In a list of names parted by spaces.
bool hasWord(std::string_view list, std::string_view word) {
  for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

}  // namespace

// The calls of GLX, whose library SDL has loaded for its context.
struct BufferCopy::Glx {
  Display* (*currentDisplay)();
  Drawable (*currentDrawable)();
  const char* (*extensions)(Display*, int);
  void (*copy)(Display*, Drawable, int, int, int, int);
  void (*query)(Display*, Drawable, int, unsigned*);
};

BufferCopy::BufferCopy(SDL_Renderer& renderer) {
  // Only SDL's renderer of this name draws on the window's own frame buffer, through GLX or EGL.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" || !isGlxCurrent()) return;
  Glx glx{};
  if (!find(glx.currentDisplay, "glXGetCurrentDisplay") || !find(glx.currentDrawable, "glXGetCurrentDrawable") ||
      !find(glx.extensions, "glXQueryExtensionsString") || !find(glx.copy, "glXCopySubBufferMESA") ||
      !find(glx.query, "glXQueryDrawable")) {
    return;
  }
  Display* display = glx.currentDisplay();
  if (!display || glx.currentDrawable() == 0) return;
  // The name is found whether or not the driver has the copy, so it must say that it has.
  const char* extensions = glx.extensions(display, DefaultScreen(display));
  if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer")) return;
  glx_ = std::make_unique<const Glx>(glx);
}

BufferCopy::~BufferCopy() = default;

// GLX counts rows from the bottom.
void BufferCopy::show(const SDL_Rect& part, int height) const {
  if (part.w <= 0 || part.h <= 0) return;
  glx_->copy(glx_->currentDisplay(), glx_->currentDrawable(), part.x, height - part.y - part.h, part.w, part.h);
}

SDL_Point BufferCopy::windowPixels() const {
  unsigned width = 0;
  unsigned height = 0;
  glx_->query(glx_->currentDisplay(), glx_->currentDrawable(), kWidth, &width);
  glx_->query(glx_->currentDisplay(), glx_->currentDrawable(), kHeight, &height);
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace desktop
