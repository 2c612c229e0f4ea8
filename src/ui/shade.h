#pragma once

#include "engine/shapes.h"
#include "ui/context.h"

namespace uix {

// A black rectangle over the whole visible screen that takes every touch.
engine::Rectangle& newShade(const Context& ui, engine::Group& parent, float alpha = 0.7F, bool isHitTestable = false);

}  // namespace uix
