#pragma once

#include <string_view>

#include "ui/button.h"

namespace uix {

// The bar with the logo across the top of a screen. It places itself, under the status bar; `bounds().bottom()` is
// where the screen's own content may begin.
class Header : public engine::Group {
 public:
  Header(Group& parent, const Context& ui);

  // `frame` is as for buttonFrames. The buttons play no sound of their own.
  Button& addLeftButton(std::string_view frame, Action onRelease);
  Button& addRightButton(std::string_view frame, Action onRelease);

 private:
  Button& addButton(std::string_view frame, float x, Action onRelease);

  const Context& ui_;
};

Header& newHeader(const Context& ui, engine::Group& parent);

}  // namespace uix
