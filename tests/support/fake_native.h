#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "platform/native.h"

namespace support {

class FakeNative;

// Serves as text field, text box, web view and picture drop.
class FakeControl : public platform::TextField {
 public:
  enum class Kind { Field, TextBox, WebView, PictureDrop };

  FakeControl(FakeNative& native, Kind controlKind, std::string initialText, Options fieldOptions = {});
  ~FakeControl() override;

  Kind kind;
  // A web view's is its address.
  std::string content;
  Options options;
  Rect frame;
  bool isShown = false;
  Color color;
  bool isMasked = false;
  std::function<void(const std::filesystem::path&)> onDropped;

  void report(platform::EditPhase phase) const;

  void show(Rect newFrame, float opacity) override;
  std::string text() const override { return content; }
  void setText(std::string text) override { content = std::move(text); }
  void setTextColor(Color newColor) override { color = newColor; }
  void setMasked(bool masked) override { isMasked = masked; }

 private:
  FakeNative& native_;
};

// What the player would do is done by the test; an action that the player could not take throws.
class FakeNative : public platform::Native {
 public:
  explicit FakeNative(engine::Scope& events) : events_(events) {}

  bool indicatorShown = false;

  // What the next picker and share popup end with.
  std::optional<std::filesystem::path> pictureToPick;
  bool sharesAreSent = true;
  std::vector<platform::SharedPost> shared;

  // The alert on the screen, if any.
  const platform::Alert* alert() const { return alerts_.empty() ? nullptr : &alerts_.front().alert; }
  void answer(std::string_view button);
  void dismissAlert() { close(std::nullopt); }

  // The controls on the screen, oldest first.
  std::vector<FakeControl*> shown(FakeControl::Kind kind) const;

  // The text field that shows this text, which may be its placeholder.
  FakeControl& field(std::string_view showing) const;

  // Gives the field the keyboard and replaces what it holds.
  void type(FakeControl& field, std::string text);
  void pressReturn();
  void drop(const std::filesystem::path& picture) const;

  // The app has ended.
  void reset();

  void showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer) override;
  void setActivityIndicator(bool shown) override { indicatorShown = shown; }
  std::unique_ptr<platform::TextField> newTextField(platform::TextField::Options options) override;
  std::unique_ptr<platform::Control> newTextBox(platform::TextBoxOptions options) override;
  std::unique_ptr<platform::Control> newWebView(std::string url) override;
  std::unique_ptr<platform::Control> newPictureDrop(
      std::function<void(const std::filesystem::path&)> onDropped) override;
  void hideKeyboard() override;
  void pickPicture(platform::PictureSource source,
                   std::function<void(std::optional<std::filesystem::path>)> onPicked) override;
  void showSharePopup(platform::SharedPost post, std::function<void(bool)> onClosed) override;
  void cancelWebPopup() override {}

 private:
  friend class FakeControl;

  struct Waiting {
    platform::Alert alert;
    std::function<void(platform::AlertAnswer)> onAnswer;
  };

  void close(platform::AlertAnswer answer);

  engine::Scope& events_;
  std::deque<Waiting> alerts_;
  std::vector<FakeControl*> controls_;
  FakeControl* editing_ = nullptr;
};

}  // namespace support
