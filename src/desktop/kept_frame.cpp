#include "desktop/kept_frame.h"

#include <string_view>
#include <type_traits>

#include <SDL_opengl.h>

namespace desktop {

platform::KeptFrame KeptFrame::open() {
  isOpen_ = true;
  if (window_.drawsInParts()) return window_.beginParts() ? platform::KeptFrame::Held : platform::KeptFrame::Lost;
  const bool isNew = !fitWindow();
  if (isUnavailable_ || SDL_SetRenderTarget(&window_.renderer(), texture_.get()) != 0) {
    isUnavailable_ = true;
    isOpen_ = false;
    return platform::KeptFrame::None;
  }
  return isNew ? platform::KeptFrame::Lost : platform::KeptFrame::Held;
}

void KeptFrame::redraw(const Rect& area) {
  SDL_Renderer& renderer = window_.renderer();
  const SDL_Rect pixels = turnedOver(window_.pixelsOf(area));
  if (window_.drawsInParts()) window_.showPart(pixels);
  SDL_RenderSetClipRect(&renderer, &pixels);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  const SDL_Color& background = Window::kBackground;
  SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(&renderer, &pixels);
}

void KeptFrame::take(std::span<SDL_Vertex> vertices) const {
  if (!isUpsideDown_) return;
  for (SDL_Vertex& vertex : vertices) vertex.position.y = static_cast<float>(size_.y) - vertex.position.y;
}

// The window's own clip, to the screen, comes back with it as the target.
void KeptFrame::close() {
  SDL_Renderer& renderer = window_.renderer();
  isOpen_ = false;
  if (window_.drawsInParts()) {
    const SDL_Rect visible = window_.visiblePixels();
    SDL_RenderSetClipRect(&renderer, &visible);
    return;
  }
  GLint frame = 0;
  if (copy_) {
    SDL_RenderFlush(&renderer);
    copy_->getIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
  }
  SDL_SetRenderTarget(&renderer, nullptr);
  window_.paintBackgroundAroundScreen();
  if (frame != 0) {
    GLint windowFrame = 0;
    copy_->getIntegerv(GL_FRAMEBUFFER_BINDING, &windowFrame);
    return copyOnWindow(static_cast<GLuint>(frame), static_cast<GLuint>(windowFrame));
  }
  SDL_RenderCopyEx(&renderer, texture_.get(), nullptr, nullptr, 0, nullptr,
                   isUpsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Row for row, as the frame was drawn upside down, where the driver may copy the memory as it is instead of drawing
// a picture; only the screen, and past the window's clip, which is put back as it was.
void KeptFrame::copyOnWindow(GLuint frame, GLuint windowFrame) {
  SDL_RenderFlush(&window_.renderer());
  const SDL_Rect visible = turnedOver(window_.visiblePixels());
  const GLboolean wasClipped = copy_->isEnabled(GL_SCISSOR_TEST);
  copy_->disable(GL_SCISSOR_TEST);
  copy_->bind(GL_READ_FRAMEBUFFER, frame);
  copy_->bind(GL_DRAW_FRAMEBUFFER, windowFrame);
  copy_->blit(visible.x, visible.y, visible.x + visible.w, visible.y + visible.h, visible.x, visible.y,
              visible.x + visible.w, visible.y + visible.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  copy_->bind(GL_FRAMEBUFFER, windowFrame);
  if (wasClipped) copy_->enable(GL_SCISSOR_TEST);
}

void KeptFrame::learnRenderer() {
  // OpenGL counts the rows of a texture that it draws on from the bottom, where the window's count from the top.
  // Drawn on upside down, shapes meet the rows of pixels exactly as on the window, to the pixel whose centre lies on
  // an edge, and the frame is turned back as it is laid.
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(&window_.renderer(), &renderer);
  isUpsideDown_ = std::string_view(renderer.name).starts_with("opengl");
  // SDL's renderer of that name draws on a texture through a frame buffer of OpenGL, which can be copied whole.
  copy_.reset();
  if (std::string_view(renderer.name) == "opengl") {
    const auto find = [](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
      return function != nullptr;
    };
    // The names are found whether or not the driver has the copy, so it must say that it has.
    const bool hasCopy = SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE ||
                         SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit") == SDL_TRUE;
    Copy copy{};
    if (hasCopy && find(copy.getIntegerv, "glGetIntegerv") && find(copy.isEnabled, "glIsEnabled") &&
        find(copy.enable, "glEnable") && find(copy.disable, "glDisable") && find(copy.bind, "glBindFramebuffer") &&
        find(copy.blit, "glBlitFramebuffer")) {
      copy_ = copy;
    }
  }
}

SDL_Rect KeptFrame::turnedOver(const SDL_Rect& area) const {
  return isUpsideDown_ ? SDL_Rect{area.x, size_.y - area.y - area.h, area.w, area.h} : area;
}

// False when the texture is new, or made again for a new size, and holds nothing yet.
bool KeptFrame::fitWindow() {
  SDL_Point wanted{};
  SDL_GetRendererOutputSize(&window_.renderer(), &wanted.x, &wanted.y);
  if (texture_ && wanted.x == size_.x && wanted.y == size_.y) return true;
  texture_.reset(
      SDL_CreateTexture(&window_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.x, wanted.y));
  size_ = wanted;
  learnRenderer();
  // Laid pixel on pixel, and over all that lies below.
  if (!texture_ || SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest) != 0) {
    texture_.reset();
    isUnavailable_ = true;
  }
  return false;
}

}  // namespace desktop
