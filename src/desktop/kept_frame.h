#pragma once

#include <optional>
#include <span>

#include <SDL_opengl.h>

#include "desktop/handle.h"
#include "desktop/window.h"
#include "platform/canvas.h"

namespace desktop {

// The canvas's kept frame, which holds the last frame from one to the next: the window's own frame buffer where it
// can show a part alone, or else a texture of the window's pixels, which is laid on the window whole.
class KeptFrame {
 public:
  explicit KeptFrame(Window& window) : window_(window) {}

  // Makes it the target; `None` where the renderer cannot, and the drawing should go straight on.
  platform::KeptFrame open();

  // Clips later drawing to the pixels that `area` touches, and paints them with the window's background. On the
  // window's own frame buffer, they are what the frame shows anew.
  void redraw(const Rect& area);

  // Moves vertices in the window's pixels to the frame's.
  void take(std::span<SDL_Vertex> vertices) const;

  // Lays a texture on the window whole, which is the target again.
  void close();

  bool isOpen() const { return isOpen_; }

 private:
  bool fitWindow();
  // How to draw on the frame and lay it on the window with this renderer.
  void learnRenderer();
  void copyOnWindow(GLuint frame, GLuint windowFrame);
  SDL_Rect turnedOver(const SDL_Rect& area) const;

  Window& window_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  SDL_Point size_{};
  bool isUnavailable_ = false;
  bool isUpsideDown_ = false;
  struct Copy {
    void(APIENTRY* getIntegerv)(GLenum, GLint*);
    GLboolean(APIENTRY* isEnabled)(GLenum);
    void(APIENTRY* enable)(GLenum);
    void(APIENTRY* disable)(GLenum);
    PFNGLBINDFRAMEBUFFERPROC bind;
    PFNGLBLITFRAMEBUFFERPROC blit;
  };
  std::optional<Copy> copy_;
  bool isOpen_ = false;
};

}  // namespace desktop
