/*
 * Puts a simulated player in front of the desktop overlay. The player's actions go to the
 * overlay's stage, and each frame moves the fake device and that stage on by the same time, so
 * waiting costs no real time.
 */
#pragma once

#include "core/config.h"
#include "desktop/native/desktop_native.h"
#include "support/player.h"

// Someone in front of the overlay, on virtual time.
class Desk : public support::Player {
 public:
  explicit Desk(support::DeviceKind kind = support::DeviceKind::Tall) : Player(kind, 1) {}

  core::Config config = core::defaultConfig(core::Edition::Paid);
  // `native` is built on `overlay` and `config`, so it must be declared after both.
  desktop::Overlay overlay{device.canvas, device.system};
  desktop::DesktopNative native{overlay, device.system, {}, config};

  engine::Stage& stage() override { return overlay.stage(); }
  const std::filesystem::path& folder() const { return device.system.directories().documents; }

  void key(SDL_Keycode code, bool shift = false) { overlay.press({.code = code, .shift = shift}); }
  void write(std::string_view text) { overlay.keyboard().type(text); }

  // Lets dialogs slide in, and replies arrive.
  void settle() { advance(300ms); }

  void choose(std::string_view label) {
    // The label may still be sliding in, so it is tapped after a pause; the second pause lets the
    // answer to the tap arrive.
    settle();
    tap(label);
    settle();
  }

 private:
  void runFrame(Duration elapsed) override {
    device.advance(elapsed);
    stage().advance(elapsed);
    stage().draw();
    device.canvas.clear();
  }
};
