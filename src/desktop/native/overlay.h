#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/native/dialog.h"
#include "desktop/native/keyboard.h"
#include "engine/stage.h"
#include "platform/native.h"
#include "platform/system.h"

namespace desktop {

// The stage above the application's, on which the platform shows what is its own.
class Overlay {
 public:
  // Lowest first.
  enum class Layer { Controls, Ads, Activity, Dialogs, Alerts, Banners };

  Overlay(platform::Canvas& canvas, platform::System& system);

  engine::Stage& stage() { return stage_; }
  engine::Group& layer(Layer layer);
  Keyboard& keyboard() { return keyboard_; }

  Dialog& open(Dialog::Options options) { return layer(Layer::Dialogs).add<Dialog>(std::move(options)); }

  // Alerts wait their turn.
  void showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer = {});

  // Adds a text field under what a dialog's body holds so far.
  FieldView& addField(engine::Group& body, std::function<void(platform::EditPhase)> onEdit);

  // Calls back from the event loop, as every answer of the platform must.
  void later(std::function<void()> callback) { stage_.root().after(0ms, std::move(callback)); }

  bool isModal() { return topModal() != nullptr; }

  // False leaves the key to the application. It passes by the modals that went up after the first `framesSeen` frames,
  // which the player had not seen when pressing it.
  bool press(Key key, std::optional<int> framesSeen = std::nullopt);

  // The platform has put a frame on the screen.
  void framePresented();
  int framesPresented() const { return framesPresented_; }

 private:
  struct WaitingAlert {
    platform::Alert alert;
    std::function<void(platform::AlertAnswer)> onAnswer;
  };

  // Lowest first.
  std::vector<Modal*> modals();
  // With a count, the topmost of those that went up within that many frames.
  Modal* topModal(std::optional<int> framesSeen = std::nullopt);
  void showFirstAlert();
  void answerFirstAlert(platform::AlertAnswer answer);

  engine::Assets assets_;
  engine::Stage stage_;
  Keyboard keyboard_;
  std::deque<WaitingAlert> alerts_;
  int framesPresented_ = 0;
};

}  // namespace desktop
