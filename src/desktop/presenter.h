#pragma once

#include <memory>
#include <span>
#include <vector>

#include "desktop/glx_part_copy.h"
#include "desktop/kept_texture.h"
#include "desktop/window.h"

namespace desktop {

// Shows each frame on the window in the best way that the renderer and the driver offer, keeps track of what the
// window's back buffer holds, and swaps the buffers where the display refuses a better way.
class Presenter {
 public:
  enum class Way {
    // Each frame is drawn whole, and the buffers are swapped.
    Swap,
    // The window's frame buffer keeps the last frame: a frame is drawn in parts on it, and only they are shown.
    BufferParts,
    // A texture keeps the last frame: a frame is drawn in parts on it, and it is laid on the window whole.
    KeptTexture,
  };

  explicit Presenter(Window& window);

  Way way() const { return way_; }
  // In place of the best, for tests that try each way. False where the renderer or the driver does not offer it.
  bool chooseWay(Way way);

  // What the window shows was lost, as under another window, though its frame buffer holds it.
  void onExposed() { windowShowsBuffer_ = false; }

  void beginFrame();
  void endFrame();

  // Until the frame ends, drawing goes on the window's background, which the first call paints.
  void paintBackground();

  // The canvas's kept frame, on the ways that keep one: drawing goes to it until it is closed.
  platform::KeptFrame openKeptFrame();
  bool isKeptFrameOpen() const { return isKeptFrameOpen_; }
  // Clips later drawing to the pixels that `area` touches, and paints them with the window's background.
  void redrawKeptFrame(const Rect& area);
  // Moves vertices in the window's pixels to the kept frame's.
  void take(std::span<SDL_Vertex> vertices) const;
  void closeKeptFrame();

 private:
  bool offers(Way way) const;
  platform::KeptFrame openBuffer();
  void paintBackgroundAroundScreen();
  void showParts();
  void uniteParts();
  void swapBuffers();

  Window& window_;
  std::unique_ptr<GlxPartCopy> partCopy_;
  KeptTexture keptTexture_;
  Way way_;
  bool isKeptFrameOpen_ = false;
  bool needsBackground_ = true;

  // On the way of parts, whether the frame now drawn is drawn on the last one, and the parts that it draws afresh.
  bool isFrameInParts_ = false;
  std::vector<SDL_Rect> parts_;
  // Whether the back buffer holds the last frame shown.
  bool holdsLastFrame_ = false;
  // Whether the buffers were swapped since the back buffer was last drawn on, as when it is new: the driver fits it to
  // the window when it is next drawn on.
  bool isSwapped_ = true;
  // The window's pixels that the back buffer was fitted to.
  Size bufferSize_;
  // Whether the window shows what the back buffer held before the frame's parts.
  bool windowShowsBuffer_ = false;
};

}  // namespace desktop
