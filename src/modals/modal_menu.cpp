/*
 * Builds a window whose body is a column of buttons taken from a list of items. The window opens
 * first, since making it puts it on the stack, and the rows are then laid downwards from the
 * body's top. A social menu also gets two buttons at the foot, each of which replaces the menu
 * with a web page.
 */
#include "modals/modal_menu.h"

#include "core/translations.h"
#include "modals/web_modal.h"
#include "ui/modal_button.h"

namespace uix {
namespace {

constexpr Rect kBody = ModalWindow::kBody;
constexpr float kRowOverlap = 2.5;

ModalButton& addRow(ModalStack& modals, ModalWindow& menu, const ModalMenuItem& item) {
  ModalButton::Options row = item.row;
  // "gift" becomes "modals/gift_icon"; an empty name stays empty, so a row without an icon asks
  // for no frame.
  if (!row.icon.empty()) row.icon = "modals/" + row.icon + "_icon";
  row.onRelease = [&modals, closes = item.closeModalOnRelease, onRelease = item.row.onRelease] {
    if (closes) modals.closeCurrentModal();
    if (onRelease) onRelease();
  };
  return newModalButton(modals.ui(), menu.content(), std::move(row));
}

Button& addSocialButton(ModalStack& modals, ModalWindow& menu, std::string_view frame, std::string label,
                        const WebModalOptions& page) {
  const auto open = [&modals, &menu, page] {
    // With the menu off the stack first, closing the page reveals what lay under the menu, not the
    // menu itself.
    menu.close();
    newWebModal(modals, page);
  };
  return menu.content().add<Button>(
      {.images = buttonFrames(modals.ui(), frame), .label = std::move(label), .fontSize = 12, .onRelease = open});
}

void addSocialButtons(ModalStack& modals, ModalWindow& menu) {
  const core::Config& config = modals.ui().config;
  // The foot is (150, 392). The first button's right corner goes to x 147 and the second's left
  // corner to 153, which leaves 6 between them.
  const Point foot = kBody.at(kBottom) - Point{0, 5};
  addSocialButton(modals, menu, "modals/facebook_btn", core::t("modal.like_us_on_facebook"),
                  {"Facebook", config.social_mobile_page_url})
      .place(kBottomRight, foot - Point{3, 0});
  addSocialButton(modals, menu, "modals/twitter_btn", core::t("modal.follow_us_on_twitter"),
                  {config.twitter_handle, config.twitter_mobile_page_url})
      .place(kBottomLeft, foot + Point{3, 0});
}

}  // namespace

ModalWindow& newModalMenu(ModalStack& modals, engine::Group& parent, ModalMenuOptions options) {
  ModalWindow& menu = newModal(modals, parent, {std::move(options.title), std::move(options.onClose)});
  Point top = kBody.at(kTop) + Point{0, 10};
  for (const ModalMenuItem& item : options.buttons) {
    ModalButton& row = addRow(modals, menu, item);
    row.place(kTop, top);
    // Rows 50 high would start at 10, 57.5 and 105, each overlapping the one above by 2.5.
    top.y += row.height() - kRowOverlap;
  }
  if (options.isSocial) addSocialButtons(modals, menu);
  return menu;
}

}  // namespace uix
