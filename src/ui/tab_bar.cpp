/*
 * Builds a row of tabs from the options and switches between them on touch. A touch on a tab other
 * than the selected one goes to select(), which sets every tab off and then the touched one on.
 * setButtonState() changes the looks, hides the badge and calls the tab's callback.
 */
#include "ui/tab_bar.h"

#include "ui/style.h"

namespace uix {

TabBar::TabBar(Group& parent, const Context& ui, const Options& options) : Group(parent), audio_(ui.audio) {
  position = options.position;
  for (const Tab& tab : options.buttons) addTab(ui, tab, options);
}

void TabBar::addTab(const Context& ui, const Tab& tab, const Options& options) {
  auto& group = add<Group>();
  // tabs_ grows only at the end of this method, so its size is the count of earlier tabs: by
  // default the third stands at 2 * 76.8 = 153.6, and its index is 3.
  group.position.x = options.pitch * static_cast<float>(tabs_.size());
  group.onTouch = [this, index = static_cast<int>(tabs_.size()) + 1](const Touch& touch) {
    if (touch.phase == TouchPhase::Began && index != selected) select(index);
    return true;
  };

  auto& sprite = group.add<engine::Sprite>(ui.sheetNew, options.frames);
  sprite.anchor = kTopLeft;
  sprite.setScale(options.scale);
  auto& label = group.add<ShadowText>({.string = tab.label,
                                       .font = core::bold,
                                       .shadowX = 0,
                                       .shadowY = -0.3F,
                                       .shrinkToWidth = sprite.width() - 10,
                                       .position = sprite.bounds().center() + Point{0, 1.5}});
  auto& badge = group.add<engine::Image>(ui.frame("badges/01"));
  badge.setScale(0.9F * options.scale);
  badge.position = sprite.bounds().at(kTopRight) + Point{-8.5, 4} * options.scale;
  badge.isVisible = false;
  tabs_.push_back({sprite, label, badge, tab.onPress});
}

void TabBar::select(int index) {
  audio_.PlaySFX(core::Sound::BUTTON_TAP);
  // Each call overwrites `selected`, so the chosen tab must come last: with three tabs and a touch
  // on 2 it runs through 1, 2, 3 and back to 2.
  for (int other = 1; other <= std::ssize(tabs_); ++other) setButtonState(other, false);
  setButtonState(index, true);
}

void TabBar::setButtonState(int index, bool on) {
  const View& tab = tabs_.at(index - 1);
  selected = index;
  tab.sprite.showFrame(on ? 2 : 1);
  tab.label.setTextColor(on ? kGold : engine::Paint(kWhite));
  if (!on) return;
  tab.badge.isVisible = false;
  if (tab.onPress) tab.onPress();
}

void TabBar::setButtonBadge(int index, bool on) {
  // at() throws for an index that has no tab, before `badges` is changed.
  tabs_.at(index - 1).badge.isVisible = on;
  badges[index] = on;
}

TabBar& newTabBar(const Context& ui, engine::Group& parent, const TabBar::Options& options) {
  return parent.add<TabBar>(ui, options);
}

}  // namespace uix
