#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/shapes.h"

namespace engine {

// An image with named clips. It starts still, on the first frame of the first clip.
class Sprite : public Image {
 public:
  static constexpr int kForever = 0;

  struct Sequence {
    std::string name;
    // Every frame whose name begins with this.
    std::string frames;
    Duration time = 1s;
    int loopCount = kForever;
  };

  Sprite(Group& parent, const ImageSheet& sheet, const std::vector<Sequence>& sequences);

  // One sequence, "Default".
  Sprite(Group& parent, const ImageSheet& sheet, std::string_view prefix);

  // A clip has played its last loop, and rests on its last frame.
  std::function<void()> onEnded;

  // Both start from the first frame. A name that the sprite lacks changes nothing.
  void playClip(std::string_view name);
  void pauseClip(std::string_view name);

  // Stops on that frame of the clip, counted from 1.
  void showFrame(int number);

  int frameNumber() const { return frameNumber_; }
  const std::string& clipName() const { return clips_[current_].sequence.name; }
  bool isPlaying() const { return playing_.isPending(); }

 private:
  struct Clip {
    Sequence sequence;
    std::vector<Frame> frames;
  };

  bool selectClip(std::string_view name);
  void setFrameNumber(int number);

  std::vector<Clip> clips_;
  std::size_t current_ = 0;
  int frameNumber_ = 1;
  Tween playing_;
};

}  // namespace engine
