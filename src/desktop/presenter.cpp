#include "desktop/presenter.h"

#include <cstdint>
#include <utility>

namespace desktop {
namespace {

// What a copy of a part costs beyond its pixels, as so many pixels more: each is a request that the display server
// answers before the next. With software OpenGL on a virtual display, a copy took 12 to 50 us more than its pixels,
// and all of a window of 720 x 1278 took 110 to 160 us: 64 small copies cost several times as much as the whole.
constexpr std::int64_t kPixelsACopyCosts = std::int64_t{1} << 17;

std::int64_t areaOf(const SDL_Rect& pixels) {
  return std::int64_t{pixels.w} * pixels.h;
}

Presenter::Way bestWay(SDL_Renderer& renderer, const GlxPartCopy* partCopy) {
  if (partCopy) return Presenter::Way::BufferParts;
  return SDL_RenderTargetSupported(&renderer) == SDL_TRUE ? Presenter::Way::KeptTexture : Presenter::Way::Swap;
}

}  // namespace

Presenter::Presenter(Window& window)
    : window_(window),
      partCopy_(GlxPartCopy::find(window.renderer())),
      keptTexture_(window.renderer()),
      way_(bestWay(window.renderer(), partCopy_.get())) {}

bool Presenter::chooseWay(Way way) {
  if (!offers(way)) return false;
  way_ = way;
  holdsLastFrame_ = windowShowsBuffer_ = false;
  return true;
}

bool Presenter::offers(Way way) const {
  switch (way) {
    case Way::Swap: return true;
    case Way::BufferParts: return partCopy_ != nullptr;
    case Way::KeptTexture: return SDL_RenderTargetSupported(&window_.renderer()) == SDL_TRUE;
  }
  return false;
}

// Painting the background waits for the first drawing: a frame that lays a whole kept picture on the screen, or is
// drawn in parts on the last, needs none, and clearing all of the window costs as much as a picture would.
void Presenter::beginFrame() {
  // A driver may fit its frame buffer to a window of a new size only where it first draws on it after a swap. Drawn on
  // before, the frame buffer would show the frame elsewhere on the window, and fail on parts that lie outside it;
  // swapped now, it shows the last frame, as the window does.
  if (way_ == Way::BufferParts && bufferSize_ != window_.pixels()) {
    if (!isSwapped_) swapBuffers();
    bufferSize_ = window_.pixels();
  }
  needsBackground_ = true;
  const SDL_Rect visible = window_.visiblePixels();
  SDL_RenderSetClipRect(&window_.renderer(), &visible);
}

void Presenter::endFrame() {
  if (std::exchange(isFrameInParts_, false)) return showParts();
  paintBackground();
  swapBuffers();
}

void Presenter::paintBackground() {
  if (!std::exchange(needsBackground_, false)) return;
  const SDL_Color& background = Window::kBackground;
  SDL_SetRenderDrawColor(&window_.renderer(), background.r, background.g, background.b, background.a);
  SDL_RenderClear(&window_.renderer());
}

// The screen is about to be covered whole, so the background is needed only around it.
void Presenter::paintBackgroundAroundScreen() {
  const Size window = window_.pixels();
  const SDL_Rect visible = window_.visiblePixels();
  const bool isLetterBoxed = visible.x > 0 || visible.y > 0 ||
                             static_cast<float>(visible.x + visible.w) < window.width ||
                             static_cast<float>(visible.y + visible.h) < window.height;
  if (isLetterBoxed) return paintBackground();
  needsBackground_ = false;
}

platform::KeptFrame Presenter::openKeptFrame() {
  if (way_ == Way::BufferParts) return openBuffer();
  if (way_ == Way::KeptTexture) {
    const platform::KeptFrame kept = keptTexture_.open();
    if (kept != platform::KeptFrame::None) {
      isKeptFrameOpen_ = true;
      return kept;
    }
    // The renderer refused the texture, and the frames are drawn whole from now on.
    way_ = Way::Swap;
  }
  return platform::KeptFrame::None;
}

// Where the back buffer does not hold the last frame, all of the screen must be drawn again, and shown; the background
// around it is then painted.
platform::KeptFrame Presenter::openBuffer() {
  isKeptFrameOpen_ = isFrameInParts_ = true;
  if (holdsLastFrame_) {
    needsBackground_ = false;
    return platform::KeptFrame::Held;
  }
  paintBackgroundAroundScreen();
  windowShowsBuffer_ = false;
  return platform::KeptFrame::Lost;
}

void Presenter::redrawKeptFrame(const Rect& area) {
  SDL_Renderer& renderer = window_.renderer();
  SDL_Rect pixels = window_.pixelsOf(area);
  if (way_ == Way::BufferParts) parts_.push_back(pixels);
  if (way_ == Way::KeptTexture) pixels = keptTexture_.turnedOver(pixels);
  SDL_RenderSetClipRect(&renderer, &pixels);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  const SDL_Color& background = Window::kBackground;
  SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(&renderer, &pixels);
}

void Presenter::take(std::span<SDL_Vertex> vertices) const {
  if (way_ == Way::KeptTexture) keptTexture_.take(vertices);
}

// The window's own clip, to the screen, comes back with it as the target.
void Presenter::closeKeptFrame() {
  isKeptFrameOpen_ = false;
  if (way_ == Way::BufferParts) {
    const SDL_Rect visible = window_.visiblePixels();
    SDL_RenderSetClipRect(&window_.renderer(), &visible);
    return;
  }
  keptTexture_.leave();
  paintBackgroundAroundScreen();
  keptTexture_.lay(window_.visiblePixels());
}

// Where the display has not shown what the back buffer held, all of it is shown. Where it refuses the parts, the frame
// is swapped whole as it lies.
void Presenter::showParts() {
  SDL_RenderFlush(&window_.renderer());
  const SDL_Point size{static_cast<int>(bufferSize_.width), static_cast<int>(bufferSize_.height)};
  if (windowShowsBuffer_) {
    uniteParts();
  } else {
    parts_ = {{0, 0, size.x, size.y}};
  }
  const bool isShown = partCopy_->show(parts_, size, isSwapped_);
  parts_.clear();
  if (!isShown) return swapBuffers();
  holdsLastFrame_ = windowShowsBuffer_ = true;
  isSwapped_ = false;
}

// Each copy may also reach the screen on a refresh of its own, where no compositor gathers them: fewer copies tear
// less.
void Presenter::uniteParts() {
  if (parts_.size() < 2) return;
  SDL_Rect united = parts_.front();
  std::int64_t apart = 0;
  for (const SDL_Rect& part : parts_) {
    SDL_UnionRect(&united, &part, &united);
    apart += kPixelsACopyCosts + areaOf(part);
  }
  if (kPixelsACopyCosts + areaOf(united) <= apart) parts_ = {united};
}

// Swapped, the back buffer holds nothing that can be relied on, and the window shows all of it.
void Presenter::swapBuffers() {
  SDL_RenderPresent(&window_.renderer());
  holdsLastFrame_ = windowShowsBuffer_ = false;
  isSwapped_ = true;
}

}  // namespace desktop
