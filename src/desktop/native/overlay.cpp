/*
 * Stacks the layers of the desktop overlay on a stage of its own and decides who gets a key.
 * Alerts wait in a queue whose front is the one on screen; answering it brings up the next. Keys
 * are offered to the Keyboard and then to the topmost modal, where frame numbers keep a key from a
 * modal that was not yet on screen when it was pressed.
 */
#include "desktop/native/overlay.h"

#include "core/device.h"

namespace desktop {

Overlay::Overlay(platform::Canvas& canvas, platform::System& system)
    : assets_(canvas, {.folder = system.directories().resources / "assets",
                       .variants = {{"@2x", 1.1}, {"@4x", 2.5}},
                       .onMissing = [&system](std::string_view what) { system.reportMissing(what); }}),
      stage_(canvas, assets_, core::Device(system.device()).screen()),
      keyboard_([this]() -> engine::Group& { return isModal() ? *topModal() : layer(Layer::Controls); }) {
  // One group for each layer, in the order of the enumeration. layer() finds them by index, so
  // these must remain the root's first children, in this order.
  for (int i = 0; i <= static_cast<int>(Layer::Banners); ++i) stage_.root().add<engine::Group>();
}

engine::Group& Overlay::layer(Layer layer) {
  return static_cast<engine::Group&>(*stage_.root().children()[static_cast<std::size_t>(layer)]);
}

void Overlay::showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer) {
  if (alert.buttons.empty()) alert.buttons = {"OK"};
  alerts_.push_back({std::move(alert), std::move(onAnswer)});
  // Any other size means that an alert is already showing, and this one waits its turn.
  if (alerts_.size() == 1) showFirstAlert();
}

FieldView& Overlay::addField(engine::Group& body, std::function<void(platform::EditPhase)> onEdit) {
  const Rect frame{0, below(body), Dialog::kBodyWidth, 30};
  auto& field =
      body.add<FieldView>(keyboard_, platform::TextField::Options{.fontSize = 14, .onEdit = std::move(onEdit)});
  field.setTextColor(kInk);
  // A control starts hidden and without a size, so the field would not appear without this.
  field.show(frame, 1);
  return field;
}

bool Overlay::press(Key key, std::optional<int> framesSeen) {
  Modal* modal = topModal(framesSeen);
  // Escape closes a modal even while a field in it is being edited; the Keyboard would only end
  // the editing.
  const bool dismisses = modal && key.code == SDLK_ESCAPE;
  if (!dismisses && keyboard_.press(key)) return true;
  if (modal) modal->press(key);
  // A modal uses up the key even if it does nothing with it.
  return modal != nullptr;
}

void Overlay::framePresented() {
  // Counts before stamping: a modal first presented in frame 12 gets 12, so a key pressed with 11
  // frames seen passes it by.
  ++framesPresented_;
  for (Modal* modal : modals()) {
    if (!modal->firstFrame_) modal->firstFrame_ = framesPresented_;
  }
}

// From the bottom up, which is why topModal keeps the last match. Children that are not modals are
// left out.
std::vector<Modal*> Overlay::modals() {
  std::vector<Modal*> found;
  for (const Layer covering : {Layer::Ads, Layer::Activity, Layer::Dialogs, Layer::Alerts}) {
    for (const auto& child : layer(covering).children()) {
      if (auto* modal = dynamic_cast<Modal*>(child.get())) found.push_back(modal);
    }
  }
  return found;
}

Modal* Overlay::topModal(std::optional<int> framesSeen) {
  Modal* top = nullptr;
  for (Modal* modal : modals()) {
    if (!framesSeen || (modal->firstFrame_ && *modal->firstFrame_ <= *framesSeen)) top = modal;
  }
  return top;
}

void Overlay::showFirstAlert() {
  const platform::Alert& alert = alerts_.front().alert;
  std::vector<Dialog::Choice> choices;
  for (const std::string& label : alert.buttons) {
    const std::size_t index = choices.size();
    choices.push_back({.label = label, .enamel = index == alert.givingUp ? kRed : kTeal, .onPress = [this, index] {
                         answerFirstAlert(static_cast<int>(index));
                       }});
  }
  // Return, pressed out of habit, must not give anything up.
  const std::size_t highlighted = alert.givingUp == 0 && choices.size() > 1 ? 1 : 0;
  layer(Layer::Alerts)
      .add<Dialog>({.title = alert.title,
                    .fill = [&](Dialog&, engine::Group& body) { addParagraph(body, alert.message); },
                    .choices = std::move(choices),
                    .highlighted = highlighted,
                    .onDismiss = [this] { answerFirstAlert(std::nullopt); }});
}

void Overlay::answerFirstAlert(platform::AlertAnswer answer) {
  // The alert leaves the queue and the next is shown before the callback runs. A callback that
  // shows another alert then finds the queue as it is on screen; called earlier, it could have its
  // alert left waiting or shown twice.
  const auto onAnswer = std::move(alerts_.front().onAnswer);
  alerts_.pop_front();
  if (!alerts_.empty()) showFirstAlert();
  if (onAnswer) onAnswer(answer);
}

}  // namespace desktop
