/*
 * Sets out the tools on their shelf and turns each press into a request to the board, whose answer
 * decides what happens. Add Tiles, Shuffle and More Time lose a use as soon as the board accepts.
 * Free Move and Bomb are only armed by the press, and lose theirs when onFreeMoveUsed() or
 * onBombUsed() is called.
 */
#include "screens/round/toolbox.h"

#include <algorithm>
#include <utility>

#include "ui/style.h"

namespace screens {

using core::Inventory;

namespace {

// Where the shelf's title stands on its plate.
constexpr Point kTitle{0, 5.5};

}  // namespace

// What sets one tool apart from another, needed only while its button is built. `item` picks the
// tool's count out of an inventory, and `startValue` is both the cap on that count and the number
// of uses without a stock.
struct Toolbox::Tool {
  std::string sign;
  std::string_view frames;
  int Inventory::*item;
  int startValue;
  void (Toolbox::*use)();
  bool staysArmed = false;
};

// addButton() reads options_ during initialisation, so options_ must stay declared ahead of the
// buttons.
Toolbox::Toolbox(Group& parent, Options options)
    : Group(parent),
      options_(std::move(options)),
      board_(options_.board),
      bombLoop_(options_.ui.audio, core::Sound::BOMB_LOOP),
      shelf_(add<engine::Image>(options_.ui.frame("game/shelf"))),
      titlePlate_(add<engine::Image>(options_.ui.frame("game/shelf_title"))),
      addTiles_(
          addButton({"Add Tiles", "addtiles", &Inventory::rows, gameconfig::rows_startvalue, &Toolbox::useAddTiles})),
      freeMoveBtn_(addButton(
          {"Free Move", "freemove", &Inventory::swaps, gameconfig::swaps_startvalue, &Toolbox::useFreeMove, true})),
      bombBtn_(addButton({"Bomb!", "bomb", &Inventory::bombs, gameconfig::bombs_startvalue, &Toolbox::useBomb, true})),
      shuffleBtn_(addButton(
          {"Shuffle", "shuffle", &Inventory::shuffles, gameconfig::shuffles_startvalue, &Toolbox::useShuffle})),
      addTime_(
          addButton({"More Time", "time", &Inventory::times, gameconfig::times_startvalue, &Toolbox::useMoreTime})) {
  position = {options_.ui.device.centerX, options_.ui.device.screenB - kHeight};
  shelf_.anchor = kTop;
  titlePlate_.position = kTitle;
  add<uix::ShadowText>({.string = "TOOLBOX", .font = core::bold, .textColor = uix::kGold, .position = kTitle});
  float column = -2;
  // The columns run from -2 to 2, giving x positions of -126, -63, 0, 63 and 126 about the centre.
  for (ToolButton* button : buttons()) button->position = {63 * column++, 45};
  // Both stay dimmed until the first update() has asked the board for room.
  addTiles_.setState(false);
  freeMoveBtn_.setState(false);
}

float Toolbox::titleTop() const {
  // The plate's transform takes its bounds into the shelf's coordinates, and the shelf's own
  // transform takes them on into the parent's.
  return (transform() * titlePlate_.transform()).apply(titlePlate_.paintedBounds()).y;
}

void Toolbox::update() {
  addTiles_.setState(board_.canDropTiles());
  freeMoveBtn_.setState(board_.canFreeMoveTiles());
}

bool Toolbox::isUsedUp() const {
  return std::ranges::none_of(buttons(), &ToolButton::hasItemsLeft);
}

void Toolbox::onBombUsed() {
  bombBtn_.spend();
  bombLoop_.stop();
}

void Toolbox::resetToolbox() {
  for (ToolButton* button : buttons()) button->setActive(false);
}

// With a cap of 3, a stock of 7 gives 3 uses and a stock of 2 gives 2; a negative count gives 0.
ToolButton& Toolbox::addButton(const Tool& tool) {
  const std::optional<Inventory>& stock = options_.stock;
  return add<ToolButton>({.ui = options_.ui,
                          .sign = tool.sign,
                          .frames = tool.frames,
                          .staysArmed = tool.staysArmed,
                          .uses = stock ? std::clamp(*stock.*tool.item, 0, tool.startValue) : tool.startValue,
                          .action = [this, use = tool.use] {
                            // While the board takes no tools, a press does nothing and costs
                            // nothing.
                            if (board_.takesTools()) (this->*use)();
                          }});
}

void Toolbox::useAddTiles() {
  if (addTiles_.isEnabled() && board_.dropRowOfTiles()) addTiles_.spend();
}

void Toolbox::useFreeMove() {
  // The board's answer sets the clip, so a refusal also puts the tool back to rest.
  freeMoveBtn_.setActive(board_.activateFreeMove());
}

void Toolbox::useBomb() {
  const bool armed = board_.activateBomb();
  bombBtn_.setActive(armed);
  // Not armed covers a refusal as well as a bomb put away, and either way the loop must fall
  // silent.
  if (!armed) return bombLoop_.stop();
  options_.ui.audio.PlaySFX(core::Sound::BOMB_START);
  bombLoop_.start();
}

void Toolbox::useShuffle() {
  if (board_.shuffle()) shuffleBtn_.spend();
}

void Toolbox::useMoreTime() {
  // The board is asked first, so a refusal costs no use. The clock gets its extra time through
  // onMoreTime().
  if (!board_.addTime()) return;
  addTime_.spend();
  options_.onMoreTime();
}

}  // namespace screens
