#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct Alert {
  std::string title;
  std::string message;
  // One to three.
  std::vector<std::string> buttons;
  // The button that gives something up, which the platform sets apart from the others.
  std::optional<std::size_t> givingUp;
};

// The index of the button pressed, from 0; nothing when the alert was dismissed without one.
using AlertAnswer = std::optional<int>;

// A control that the platform draws above every display object, later ones above earlier ones. It starts hidden and
// goes when it is destroyed.
class Control {
 public:
  virtual ~Control() = default;

  // In content coordinates. At opacity 0 it is hidden, takes no input and gives up the keyboard.
  virtual void show(Rect frame, float opacity) = 0;
};

enum class InputType { Default, Email };
enum class EditPhase { Began, Editing, Ended, Submitted };

class TextField : public Control {
 public:
  struct Options {
    float fontSize = 18;
    InputType inputType = InputType::Default;
    // Called for the player's edits only. It may change the field, but must not destroy it.
    std::function<void(EditPhase)> onEdit;
  };

  virtual std::string text() const = 0;
  virtual void setText(std::string text) = 0;
  virtual void setTextColor(Color color) = 0;
  virtual void setMasked(bool masked) = 0;
};

// Read-only and without a background.
struct TextBoxOptions {
  std::string text;
  float fontSize = 12;
  Color color = kWhite;
};

enum class PictureSource { PhotoLibrary, Camera };

struct SharedPost {
  std::string message;
  std::filesystem::path image;
  std::string link;
};

// The platform's own interface. Nothing here waits for the player; answers come from the event loop.
class Native {
 public:
  virtual ~Native() = default;

  // Alerts wait their turn.
  virtual void showAlert(Alert alert, std::function<void(AlertAnswer)> onAnswer = {}) = 0;

  // While it shows, touches reach nothing but alerts and the platform's other dialogs.
  virtual void setActivityIndicator(bool shown) = 0;

  virtual std::unique_ptr<TextField> newTextField(TextField::Options options) = 0;
  virtual std::unique_ptr<Control> newTextBox(TextBoxOptions options) = 0;
  virtual std::unique_ptr<Control> newWebView(std::string url) = 0;
  // Draws nothing. While it shows, it is given the file of each picture that is dropped on the app and decodes.
  virtual std::unique_ptr<Control> newPictureDrop(std::function<void(const std::filesystem::path&)> onDropped) = 0;

  // Ends the editing of whichever field has the keyboard.
  virtual void hideKeyboard() = 0;

  // Gives the file of a picture that decodes, or nothing when the player cancels.
  virtual void pickPicture(PictureSource source,
                           std::function<void(std::optional<std::filesystem::path>)> onPicked) = 0;

  // The share popup of the micro-blogging service.
  virtual void showSharePopup(SharedPost post, std::function<void(bool sent)> onClosed) = 0;

  // Closes the platform's own web pop-up, if one is open.
  virtual void cancelWebPopup() = 0;
};

}  // namespace platform
