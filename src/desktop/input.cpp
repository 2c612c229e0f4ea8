/*
 * Turns SDL's mouse, wheel, key, text and drop events into touches, distances and keys in the
 * content's own coordinates, and gives them to the overlay or the application. The left button
 * acts as one finger: the press settles which of the two owns it, and moves and the release then
 * go to that owner. Wheel turns and Escape reach the application only when the overlay leaves
 * them. The caret of the overlay's keyboard decides when SDL's text input is on.
 */
#include "desktop/input.h"

#include <utility>

#include "core/device.h"

namespace desktop {
namespace {

constexpr float kPointsPerNotch = 48;

}  // namespace

Input::Input(Desktop& desktop, platform::Application& application)
    : desktop_(desktop), application_(application), hasBackKey_(core::Device(desktop.system.device()).android) {}

// What comes in now may have been given while the last frame was being made, or as it went up, and so before the
// player had seen it.
void Input::startReading() {
  // With counts of 10 and then 12 at two calls, keys read after the second are judged by 10, the
  // frames shown before they could have been given.
  framesSeen_ = std::exchange(framesAtLastRead_, desktop_.overlay.framesPresented());
}

void Input::handle(const SDL_Event& event) {
  const Window& window = desktop_.window;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(event.button);
      break;
    case SDL_MOUSEMOTION: moveFinger(TouchPhase::Moved, window.toContent(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      moveFinger(TouchPhase::Ended, window.toContent(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: turnWheel(event.wheel); break;
    case SDL_KEYDOWN: pressKey(event.key); break;
    case SDL_TEXTINPUT: desktop_.overlay.keyboard().type(event.text.text); break;
    case SDL_TEXTEDITING: desktop_.overlay.keyboard().compose(event.edit.text); break;
    // SDL leaves the dropped name to the receiver; the temporary handle frees it once dropFile has
    // returned.
    case SDL_DROPFILE: desktop_.native.dropFile(Handle<char, SDL_free>(event.drop.file).get()); break;
    case SDL_DROPTEXT: SDL_free(event.drop.file); break;
    default: break;
  }
}

void Input::cancelTouch() {
  if (finger_) moveFinger(TouchPhase::Cancelled, finger_->position);
}

void Input::followCaret() {
  const std::optional<Rect> caret = desktop_.overlay.keyboard().caret();
  // Without this, each call would set the rectangle again, though the caret had not moved.
  if (caret == caret_) return;
  if (caret) {
    const SDL_Rect area = desktop_.window.toWindow(*caret);
    SDL_SetTextInputRect(&area);
  }
  if (caret && !caret_) SDL_StartTextInput();
  if (!caret) SDL_StopTextInput();
  caret_ = caret;
}

void Input::press(const SDL_MouseButtonEvent& button) {
  // A press may come while a finger is still down, as when its release never arrived; the old
  // owner is told before the new finger replaces it.
  cancelTouch();
  const Point position = desktop_.window.toContent(button.x, button.y);
  engine::Stage& overlay = desktop_.overlay.stage();
  if (!overlay.screen().contains(position)) return;

  const Touch touch{.position = position, .start = position};
  finger_ = Finger{.start = position, .position = position, .isOnOverlay = overlay.touch(touch)};
  if (!finger_->isOnOverlay) application_.onTouch(touch);
}

void Input::moveFinger(TouchPhase phase, Point position) {
  if (!finger_) return;
  finger_->position = position;
  // Copied because the reset below destroys the original. Resetting before the touch is handed on
  // means that a handler which calls cancelTouch finds no finger to end twice.
  const Finger finger = *finger_;
  // A modal that opened during the application's drag turns the next move or release into a
  // cancel, so the release cannot count as a tap beneath it.
  if (!finger.isOnOverlay && desktop_.overlay.isModal()) phase = TouchPhase::Cancelled;
  if (phase != TouchPhase::Moved) finger_.reset();

  const Touch touch{.phase = phase, .position = position, .start = finger.start};
  if (finger.isOnOverlay) {
    desktop_.overlay.stage().touch(touch);
  } else {
    application_.onTouch(touch);
  }
}

void Input::turnWheel(const SDL_MouseWheelEvent& wheel) {
  const Point position = desktop_.window.toContent(wheel.mouseX, wheel.mouseY);
  // SDL counts a turn away from the user as positive, so one notch towards the user, -1, becomes a
  // distance of 48.
  const float distance = -wheel.preciseY * kPointsPerNotch;
  if (desktop_.overlay.stage().wheel(position, distance) || desktop_.overlay.isModal()) return;
  application_.onWheel(position, distance);
}

void Input::pressKey(const SDL_KeyboardEvent& event) {
  // The keypad's Enter becomes Return first, so the check for repeats covers both.
  const Key key{.code = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym,
                .control = (event.keysym.mod & KMOD_CTRL) != 0,
                .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
  // Held down, these would answer one alert after another.
  if (event.repeat && (key.code == SDLK_RETURN || key.code == SDLK_ESCAPE)) return;
  if (desktop_.overlay.press(key, framesSeen_)) return;
  if (key.code == SDLK_ESCAPE && hasBackKey_) application_.onBackKey();
}

}  // namespace desktop
