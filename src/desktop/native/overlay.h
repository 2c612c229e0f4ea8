#pragma once

#include <deque>
#include <functional>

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

  // False leaves the key to the application.
  bool press(Key key);

 private:
  struct WaitingAlert {
    platform::Alert alert;
    std::function<void(platform::AlertAnswer)> onAnswer;
  };

  Modal* topModal();
  void showFirstAlert();
  void answerFirstAlert(platform::AlertAnswer answer);

  engine::Assets assets_;
  engine::Stage stage_;
  Keyboard keyboard_;
  std::deque<WaitingAlert> alerts_;
};

}  // namespace desktop
