#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "ui/pressable.h"
#include "ui/text.h"

namespace uix {

// Tabs are counted from 1. None looks selected until the owner sets one on. Its origin is its top left.
class TabBar : public engine::Group {
 public:
  struct Tab {
    std::string label;
    Action onPress;
  };

  struct Options {
    std::vector<Tab> buttons;
    // The sprite of a tab, and how far apart the tabs stand.
    std::string_view frames = "menu/tab";
    float pitch = 76.8F;
    float scale = 1;
    Point position;
  };

  TabBar(Group& parent, const Context& ui, const Options& options);

  // The tab that was last set, whether on or off.
  int selected = 1;
  // What setButtonBadge was last told of each tab.
  std::map<int, bool> badges;

  // On hides the tab's badge and calls its `onPress`. The other tabs are not changed.
  void setButtonState(int index, bool on);
  void setButtonBadge(int index, bool on);

 private:
  struct View {
    engine::Sprite& sprite;
    ShadowText& label;
    engine::Image& badge;
    Action onPress;
  };

  void addTab(const Context& ui, const Tab& tab, const Options& options);
  void select(int index);

  core::AudioManager& audio_;
  std::vector<View> tabs_;
};

TabBar& newTabBar(const Context& ui, engine::Group& parent, const TabBar::Options& options);

}  // namespace uix
