#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/native/button.h"
#include "desktop/native/modal.h"

namespace desktop {

// The frame of every alert and sheet: a title, a body and buttons, over a shade. Return presses the highlighted
// button, the arrows and Tab highlight another, and Escape dismisses.
class Dialog : public Modal {
 public:
  static constexpr float kBodyWidth = 252;

  // The dialog is gone by the time `onPress` is called.
  struct Choice {
    std::string label;
    engine::Paint enamel = kTeal;
    std::function<void()> onPress;
  };

  struct Options {
    std::string title;
    // Says under the title what a stand-in does not really do.
    std::string sandboxNote;
    // Fills the body, from its top left and kBodyWidth wide. What is too long for the screen scrolls.
    std::function<void(Dialog& dialog, engine::Group& body)> fill;
    std::vector<Choice> choices;
    // The choice that Return presses until another is highlighted.
    std::size_t highlighted = 0;
    std::function<void()> onDismiss;
  };

  Dialog(engine::Group& parent, Options options);

  Button& button(std::size_t index) const { return *buttons_.at(index); }

  void press(Key key) override;

 private:
  float addHeader(engine::Group& card, const Options& options);
  float addBody(engine::Group& card, const Options& options, float top, float room);
  engine::Group& addButtons(engine::Group& card, const std::vector<Choice>& choices);
  void highlight(std::size_t index);
  void closeThen(const std::function<void()>& action);

  std::vector<Button*> buttons_;
  std::size_t highlighted_ = 0;
  std::function<void()> onDismiss_;
};

// Where the next thing goes in a body that is filled from the top.
float below(const engine::Group& body, float gap = 8);

struct ParagraphStyle {
  platform::Font font = plainFont(14);
  Color color = kInk;
  engine::Align align = engine::Align::Center;
};

void addParagraph(engine::Group& body, std::string text, ParagraphStyle style = {});

// A few lines in a well: an address, or what is about to be posted.
void addQuotation(engine::Group& body, std::string text, float fontSize = 13);

}  // namespace desktop
