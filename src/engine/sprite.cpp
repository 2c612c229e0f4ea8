/*
 * Plays named runs of frames by turning the progress of a tween into a frame number. Choosing a
 * clip, to play or to pause it, first cancels the running tween and rewinds, so one clip at most
 * drives the image.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"

namespace engine {

Sprite::Sprite(Group& parent, const ImageSheet& sheet, const std::vector<Sequence>& sequences)
    : Image(parent, sheet.framesStartingWith(sequences.at(0).frames).front()) {
  for (const Sequence& sequence : sequences) clips_.push_back({sequence, sheet.framesStartingWith(sequence.frames)});
}

Sprite::Sprite(Group& parent, const ImageSheet& sheet, std::string_view prefix)
    : Sprite(parent, sheet, std::vector<Sequence>{{.name = "Default", .frames = std::string(prefix)}}) {}

void Sprite::playClip(std::string_view name) {
  if (!selectClip(name)) return;
  const Clip& clip = clips_[current_];
  // An endless clip counts as one loop here, which the tween then repeats.
  const int loops = std::max(clip.sequence.loopCount, 1);
  const int count = static_cast<int>(clip.frames.size());
  const auto ended = [this] {
    // Looked up at the end, so a handler set after the clip has started is still called.
    if (onEnded) onEnded();
  };
  playing_ =
      tween({.time = clip.sequence.time * loops, .endless = clip.sequence.loopCount == kForever, .onComplete = ended},
            [this, count, steps = count * loops](float share) {
              // Four frames in two loops make 8 steps: a share of 0.625 is step 5, frame 2. A
              // share of 1 is held at step 7, so the clip rests on frame 4.
              setFrameNumber(std::min(static_cast<int>(share * static_cast<float>(steps)), steps - 1) % count + 1);
            });
}

void Sprite::pauseClip(std::string_view name) {
  selectClip(name);
}

void Sprite::showFrame(int number) {
  playing_.cancel();
  const Clip& clip = clips_[current_];
  const int existing = std::clamp(number, 1, static_cast<int>(clip.frames.size()));
  if (existing != number) {
    stage().assets().reportMissing("frame " + std::to_string(number) + " of " + clip.sequence.frames);
  }
  setFrameNumber(existing);
}

bool Sprite::selectClip(std::string_view name) {
  const auto found = std::ranges::find_if(clips_, [name](const Clip& clip) { return clip.sequence.name == name; });
  if (found == clips_.end()) {
    stage().assets().reportMissing("clip " + std::string(name));
    return false;
  }
  playing_.cancel();
  current_ = found - clips_.begin();
  // Set directly, because the setter skips an unchanged number and would keep the old clip's
  // picture when both stand at 1.
  frameNumber_ = 1;
  setFrame(found->frames.front());
  return true;
}

void Sprite::setFrameNumber(int number) {
  if (std::exchange(frameNumber_, number) != number) setFrame(clips_[current_].frames[number - 1]);
}

}  // namespace engine
