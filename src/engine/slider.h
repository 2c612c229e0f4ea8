#pragma once

#include <functional>

#include "engine/shapes.h"

namespace engine {

// Whole values from 0 to 100. Its origin is the middle of the track.
class Slider : public Group {
 public:
  struct Options {
    Frame track;
    // As large as the track, and shown up to the knob.
    Frame fill;
    Frame knob;
    int value = 0;
    // The player moved it to another value.
    std::function<void(int)> onChange;
  };

  Slider(Group& parent, Options options);

  int value() const { return value_; }
  void setValue(int value);

 private:
  bool handleTouch(const Touch& touch);
  float travel() const;

  Image& track_;
  Group& fill_;
  Image& knob_;
  std::function<void(int)> onChange_;
  int value_ = 0;
};

}  // namespace engine
