#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/stage.h"
#include "support/fake_platform.h"

namespace support {

// Someone holding a device. Taps go through real hit-testing; one that a player could not make, because its target is
// missing, off the screen or covered, throws and so fails the test. Of several matches, `index` counts from the top of
// the screen and then from the left.
class Player {
 public:
  virtual ~Player() = default;

  FakePlatform device;
  Duration frameTime = 20ms;

  virtual engine::Stage& stage() = 0;

  // Frame by frame; the last frame may be shorter.
  void advance(Duration time);

  // The texts on the screen, back to front and without their shadows.
  std::vector<std::string> texts();

  // Whether the words stand anywhere on the screen, also across the lines of a wrapped text.
  bool sees(std::string_view words);
  bool seesText(std::string_view wholeText) { return !findTexts(wholeText).empty(); }
  bool seesPicture(std::string_view name) { return !findPictures(name).empty(); }

  // Those on the screen. A picture goes by the name of its frame or file; a closing "*" stands for any ending.
  std::vector<engine::Node*> findTexts(std::string_view wholeText);
  std::vector<engine::Node*> findPictures(std::string_view name);

  // Whether a tap on its middle would get to it.
  bool isReachable(engine::Node& target);

  // What of all that the player reads or taps reaches into the area: the texts, the pictures of buttons, the native
  // controls and the ad banner. Each by its text or its picture's name.
  std::vector<std::string> readOrTappedIn(const Rect& area);

  // None of these lets any time pass.
  void tap(std::string_view label, std::size_t index = 0);
  void tapPicture(std::string_view name, std::size_t index = 0);
  void tap(engine::Node& target);
  void tapAt(Point point);
  void drag(Point from, Point to);
  void press(Point point);
  void moveTo(Point point);
  void release();

  // Into the text field that shows that text or placeholder.
  void type(std::string_view field, std::string text);

  // The message of the alert that shows; empty without one.
  std::string alertMessage() const;
  void answer(std::string_view button) { device.native.answer(button); }

 protected:
  Player(DeviceKind kind, std::uint64_t seed) : device(kind, seed) {}

  virtual void runFrame(Duration elapsed) = 0;

 private:
  void tapOneOf(std::vector<engine::Node*> matches, std::size_t index, std::string_view what);
  void send(TouchPhase phase, Point point);

  Touch finger_;
};

}  // namespace support
