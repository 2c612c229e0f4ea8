#pragma once

#include <string>

#include "desktop/native/control_view.h"
#include "platform/native.h"
#include "platform/system.h"

// The two controls that only show something.
namespace desktop {

// What does not fit scrolls.
class TextBoxView : public ControlView {
 public:
  // The font size is in points.
  TextBoxView(engine::Group& parent, platform::TextBoxOptions options)
      : ControlView(parent), options_(std::move(options)) {}

 private:
  void layOut() override;

  platform::TextBoxOptions options_;
};

// In place of the page, its address and a button that opens it in the system's browser.
class WebView : public ControlView {
 public:
  WebView(engine::Group& parent, platform::System& system, std::string url)
      : ControlView(parent), system_(system), url_(std::move(url)) {}

 private:
  void layOut() override;

  platform::System& system_;
  std::string url_;
};

}  // namespace desktop
