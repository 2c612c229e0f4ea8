#include "desktop/glx_part_copy.h"

#include <cstdint>
#include <string_view>

#include <SDL_opengl.h>
#include <dlfcn.h>

// Kept here, away from other code: the headers of X define names such as None.
#include <X11/Xlib.h>

namespace desktop {
namespace {

using Drawable = XID;
using Context = void*;

// GLX_WIDTH, GLX_HEIGHT and GLX_SCREEN.
constexpr int kWidth = 0x801D;
constexpr int kHeight = 0x801E;
constexpr int kScreen = 0x800C;

// Written before a pixel is read, where the driver leaves it as it was if the pixel lies outside the frame buffer.
constexpr std::uint32_t kUnread = 0x5A3C0F96;

template <typename Function>
bool load(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

// Of a library that SDL has loaded, and that stays loaded while SDL's window lasts.
template <typename Function>
bool loadFrom(const char* library, Function& function, const char* name) {
  void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return false;
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  ::dlclose(handle);
  return function != nullptr;
}

// Asked through SDL's loader of OpenGL, which is EGL's where the context is one of EGL, a name of GLX may give a stub
// that returns anything. GLX's own library, where SDL has loaded it, knows whether one of its contexts is current.
bool isGlxCurrent() {
  Context (*currentContext)() = nullptr;
  return loadFrom("libGL.so.1", currentContext, "glXGetCurrentContext") && currentContext();
}

// In a list of names parted by spaces.
bool hasWord(std::string_view list, std::string_view word) {
  for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

// Set while parts are copied, in place of the default, which ends the program: a display server that refuses a part
// costs the frame, which is then swapped whole.
bool isRefused = false;

int noteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
  isRefused = true;
  return 0;
}

}  // namespace

// The calls of GLX, of OpenGL and of Xlib, whose libraries SDL has loaded for its context.
struct GlxPartCopy::Calls {
  Display* (*currentDisplay)();
  Drawable (*currentDrawable)();
  Context (*currentContext)();
  int (*queryContext)(Display*, Context, int, int*);
  const char* (*extensions)(Display*, int);
  void (*copy)(Display*, Drawable, int, int, int, int);
  void (*query)(Display*, Drawable, int, unsigned*);
  void(APIENTRY* readPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
  XErrorHandler (*setErrorHandler)(XErrorHandler);
  int (*sync)(Display*, Bool);
};

std::unique_ptr<GlxPartCopy> GlxPartCopy::find(SDL_Renderer& renderer) {
  // Only SDL's renderer of this name draws on the window's own frame buffer, through GLX or EGL.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl" || !isGlxCurrent()) {
    return nullptr;
  }
  Calls calls{};
  if (!load(calls.currentDisplay, "glXGetCurrentDisplay") || !load(calls.currentDrawable, "glXGetCurrentDrawable") ||
      !load(calls.currentContext, "glXGetCurrentContext") || !load(calls.queryContext, "glXQueryContext") ||
      !load(calls.extensions, "glXQueryExtensionsString") || !load(calls.copy, "glXCopySubBufferMESA") ||
      !load(calls.query, "glXQueryDrawable") || !load(calls.readPixels, "glReadPixels") ||
      !loadFrom("libX11.so.6", calls.setErrorHandler, "XSetErrorHandler") ||
      !loadFrom("libX11.so.6", calls.sync, "XSync")) {
    return nullptr;
  }
  Display* display = calls.currentDisplay();
  int screen = 0;
  if (!display || calls.currentDrawable() == 0 ||
      calls.queryContext(display, calls.currentContext(), kScreen, &screen) != Success) {
    return nullptr;
  }
  // The name is found whether or not the driver has the copy, so the window's screen must say that it has.
  const char* extensions = calls.extensions(display, screen);
  if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  return std::unique_ptr<GlxPartCopy>(new GlxPartCopy(calls));
}

GlxPartCopy::GlxPartCopy(const Calls& calls) : calls_(std::make_unique<const Calls>(calls)) {}

GlxPartCopy::~GlxPartCopy() = default;

// The display server may resize the window before its events say so, and its parts would then land elsewhere on the
// window. The frame buffer takes on the window's size where it is first drawn on after a swap, and the window may have
// been resized and resized back since: the display server refuses a part that lies outside the frame buffer, and one
// inside it would land elsewhere.
bool GlxPartCopy::show(std::span<const SDL_Rect> parts, SDL_Point size, bool isNewlyFitted) const {
  if (parts.empty()) return true;
  const SDL_Point window = windowPixels();
  if (window.x != size.x || window.y != size.y) return false;
  if (isNewlyFitted && !isFittedTo(size)) return false;
  return copy(parts, size.y);
}

SDL_Point GlxPartCopy::windowPixels() const {
  unsigned width = 0;
  unsigned height = 0;
  calls_->query(calls_->currentDisplay(), calls_->currentDrawable(), kWidth, &width);
  calls_->query(calls_->currentDisplay(), calls_->currentDrawable(), kHeight, &height);
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Its last pixel lies inside, and those just past its sides do not.
bool GlxPartCopy::isFittedTo(SDL_Point size) const {
  return isInside(size.x - 1, size.y - 1) && !isInside(size.x, 0) && !isInside(0, size.y);
}

// A pixel that happens to hold what was written before is read again over another value.
bool GlxPartCopy::isInside(int x, int y) const {
  for (const std::uint32_t unread : {kUnread, ~kUnread}) {
    std::uint32_t pixel = unread;
    calls_->readPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    if (pixel != unread) return true;
  }
  return false;
}

// GLX counts rows from the bottom. The display server's answers to the copies are all in once it has answered a sync.
bool GlxPartCopy::copy(std::span<const SDL_Rect> parts, int height) const {
  Display* display = calls_->currentDisplay();
  const Drawable drawable = calls_->currentDrawable();
  isRefused = false;
  const XErrorHandler previous = calls_->setErrorHandler(noteRefusal);
  for (const SDL_Rect& part : parts) {
    if (part.w > 0 && part.h > 0) calls_->copy(display, drawable, part.x, height - part.y - part.h, part.w, part.h);
  }
  calls_->sync(display, False);
  calls_->setErrorHandler(previous);
  return !isRefused;
}

}  // namespace desktop
