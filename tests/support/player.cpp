/*
 * Plays the app as a person would: it reads what is visible on the stage and on the native
 * controls, and acts through touches and typing. Lookups walk the node tree from back to front,
 * drop what is hidden or out of view, and merge texts with their shadows. Taps by label or picture
 * go through tapOneOf(), which picks a reachable match and touches its center. All touches share
 * one finger_, so a press must come before a move or release.
 */
#include "support/player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "base/text.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/pressable.h"

namespace support {
namespace {

using engine::Node;

void collect(Node& node, std::vector<Node*>& nodes) {
  // A hidden node hides all that it holds, so the walk stops here.
  if (!node.isVisible || node.alpha <= 0) return;
  // A parent is listed before its children, an order that isReachable() relies on.
  nodes.push_back(&node);
  if (const auto* group = dynamic_cast<engine::Group*>(&node)) {
    for (const auto& child : group->children()) collect(*child, nodes);
  }
}

std::vector<Node*> backToFront(engine::Stage& stage) {
  std::vector<Node*> nodes;
  collect(stage.root(), nodes);
  return nodes;
}

bool isInView(const Node& node) {
  // The center decides: a node half cut off by a clipping group still counts as long as its center
  // shows.
  const Point center = node.stageBounds().center();
  for (const engine::Group* group = node.parent(); group; group = group->parent()) {
    if (group->clip && !group->stageBounds().contains(center)) return false;
  }
  return node.stage().screen().contains(center);
}

template <class T>
std::vector<T*> shown(engine::Stage& stage) {
  std::vector<T*> found;
  for (Node* node : backToFront(stage)) {
    if (auto* match = dynamic_cast<T*>(node); match && isInView(*node)) found.push_back(match);
  }
  return found;
}

bool isShadowOf(const engine::Text& shadow, const engine::Text& text) {
  return shadow.text() == text.text() && Rect::around(text.toStage({}), {6, 6}).contains(shadow.toStage({}));
}

std::vector<engine::Text*> shownTexts(engine::Stage& stage) {
  std::vector<engine::Text*> texts;
  for (engine::Text* text : shown<engine::Text>(stage)) {
    // A shadow is a text of its own, drawn just before the one it belongs to. Replacing it by the
    // text in front makes the pair count once, so indexes and joined strings are not doubled.
    if (!texts.empty() && isShadowOf(*texts.back(), *text)) texts.pop_back();
    if (!text->text().empty()) texts.push_back(text);
  }
  return texts;
}

std::vector<Node*> inReadingOrder(std::vector<Node*> nodes) {
  std::ranges::stable_sort(nodes, {}, [](const Node* node) {
    const Point center = node->stageBounds().center();
    // Rounding puts nodes on nearly the same height into one row: centers at (200, 100.2) and (50,
    // 100.4) both get row 100, and x then puts the second first.
    return std::pair(std::lround(center.y), center.x);
  });
  return nodes;
}

bool isInButton(const Node& node) {
  for (const engine::Group* group = node.parent(); group; group = group->parent()) {
    if (dynamic_cast<const uix::Pressable*>(group)) return true;
  }
  return false;
}

// True for the ancestor itself too, and false for a null node.
bool holds(const Node& ancestor, const Node* node) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

std::string withSingleBlanks(std::string_view text) {
  return fmt::format("{}", fmt::join(base::split(text), " "));
}

}  // namespace

void Player::advance(Duration time) {
  // Runs at least once, so that a time of zero still gives a frame. With a frameTime of 16 ms, 40
  // ms become frames of 16, 16 and 8. frameTime must be above zero, or the loop would not end.
  do {
    const Duration frame = std::min(time, frameTime);
    runFrame(frame);
    time -= frame;
  } while (time > Duration::zero());
}

std::vector<std::string> Player::texts() {
  std::vector<std::string> strings;
  for (const engine::Text* text : shownTexts(stage())) strings.push_back(text->text());
  return strings;
}

bool Player::sees(std::string_view words) {
  // All texts are joined first, so the words may run across several nodes. They follow each other
  // from back to front, not in reading order.
  return withSingleBlanks(fmt::format("{}", fmt::join(texts(), " "))).find(withSingleBlanks(words)) !=
         std::string::npos;
}

std::vector<Node*> Player::findTexts(std::string_view wholeText) {
  std::vector<Node*> found;
  for (engine::Text* text : shownTexts(stage())) {
    if (text->text() == wholeText) found.push_back(text);
  }
  return inReadingOrder(found);
}

std::vector<Node*> Player::findPictures(std::string_view name) {
  std::vector<Node*> found;
  for (engine::Image* image : shown<engine::Image>(stage())) {
    const std::string& actual = image->frame().name;
    // A final asterisk stands for any ending: "Star*" finds "Star1" and "StarGold", while "Star"
    // finds just that name.
    if (name.ends_with('*') ? actual.starts_with(name.substr(0, name.size() - 1)) : actual == name) {
      found.push_back(image);
    }
  }
  return inReadingOrder(found);
}

std::vector<std::string> Player::readOrTappedIn(const Rect& area) {
  std::vector<std::string> found;
  // Touching its edge is not reaching into it.
  const auto meets = [&area](const Rect& bounds) {
    // With an area that ends at 100, bounds that start at 100 stay out, as 100 < 100 is false.
    return bounds.x < area.right() && area.x < bounds.right() && bounds.y < area.bottom() && area.y < bounds.bottom();
  };
  for (const engine::Text* text : shownTexts(stage())) {
    if (meets(text->stageBounds())) found.push_back(text->text());
  }
  for (engine::Image* image : shown<engine::Image>(stage())) {
    // Pictures outside a button are decoration here and are left out.
    if (isInButton(*image) && meets(image->stageBounds())) found.push_back(image->frame().name);
  }
  for (const auto kind : {FakeControl::Kind::Field, FakeControl::Kind::TextBox, FakeControl::Kind::WebView}) {
    for (const FakeControl* control : device.native.shown(kind)) {
      if (meets(control->frame)) found.push_back(control->content);
    }
  }
  if (device.ads.bannerShown && meets(*device.ads.bannerShown)) found.emplace_back("the ad banner");
  return found;
}

void Player::tap(std::string_view label, std::size_t index) {
  tapOneOf(findTexts(label), index, label);
}

void Player::tapPicture(std::string_view name, std::size_t index) {
  tapOneOf(findPictures(name), index, name);
}

void Player::tap(Node& target) {
  tapOneOf({&target}, 0, "the target");
}

void Player::tapOneOf(std::vector<Node*> matches, std::size_t index, std::string_view what) {
  // Done before the index is applied, so that it counts reachable matches only: if the first of
  // three is covered, index 1 means the third.
  std::erase_if(matches, [this](Node* match) { return !isReachable(*match); });
  if (index >= matches.size()) throw std::logic_error(fmt::format("cannot tap {} on a screen with {}", what, texts()));
  tapAt(matches[index]->stageBounds().center());
}

// What would take the touch must be part of the target, hold it, or lie behind it.
bool Player::isReachable(Node& target) {
  const auto listeners = stage().listenersAt(target.stageBounds().center());
  if (listeners.empty() || !isInView(target)) return false;
  const auto nodes = backToFront(stage());
  // Since parents precede children in nodes, the second test accepts a button around the target as
  // well as something behind it. A listener that is not visible is not in the list; find then
  // gives the end, which does not come before a listed target.
  return holds(target, listeners.front()) ||
         std::ranges::find(nodes, listeners.front()) < std::ranges::find(nodes, &target);
}

void Player::tapAt(Point point) {
  press(point);
  release();
}

void Player::drag(Point from, Point to) {
  press(from);
  // The stop halfway gives the app two moves, as from a real finger: from x 0 to 100 it sees 50
  // and then 100.
  moveTo((from + to) * 0.5F);
  moveTo(to);
  release();
}

void Player::press(Point point) {
  // Checked as a touch begins, because alerts and the indicator lie over the stage, which would
  // not know of them.
  if (device.native.alert()) throw std::logic_error("an alert is in the way: " + alertMessage());
  if (device.native.indicatorShown) throw std::logic_error("the activity indicator is in the way");
  finger_.start = point;
  send(TouchPhase::Began, point);
}

void Player::moveTo(Point point) {
  send(TouchPhase::Moved, point);
}

void Player::release() {
  // The finger lifts where it last was, so release() needs no point.
  send(TouchPhase::Ended, finger_.position);
}

void Player::send(TouchPhase phase, Point point) {
  finger_.phase = phase;
  finger_.position = point;
  stage().touch(finger_);
}

void Player::type(std::string_view field, std::string text) {
  // Native controls take their places once a frame.
  runFrame(Duration::zero());
  device.native.type(device.native.field(field), std::move(text));
}

std::string Player::alertMessage() const {
  // Empty when no alert shows, so tests can compare it without asking first.
  return device.native.alert() ? device.native.alert()->message : "";
}

}  // namespace support
