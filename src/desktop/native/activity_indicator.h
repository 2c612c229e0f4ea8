#pragma once

#include "desktop/native/modal.h"

namespace desktop {

// It blocks at once, but shows only when the wait is long enough to notice.
class ActivityIndicator : public Modal {
 public:
  explicit ActivityIndicator(engine::Group& parent);
};

}  // namespace desktop
