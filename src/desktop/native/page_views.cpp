/*
 * Builds the insides of two controls: a box of scrolling text, and a panel that offers a web page
 * to the browser. Each layout drops the former children and starts again from the current area, so
 * it can be repeated.
 */
#include "desktop/native/page_views.h"

#include "desktop/addresses.h"
#include "desktop/native/dialog.h"
#include "engine/scroll_view.h"

namespace desktop {

void TextBoxView::layOut() {
  removeChildren();
  auto& view = add<engine::ScrollView>(area().size());
  const auto& text = view.content().add<engine::Text>({.string = options_.text,
                                                       .font = plainFont(options_.fontSize),
                                                       .color = options_.color,
                                                       .width = area().width,
                                                       .anchor = kTopLeft});
  view.setContentHeight(text.height());
}

void WebView::layOut() {
  removeChildren();
  add<engine::Rectangle>(area()).swallowTouches();

  auto& page = add<Group>();
  addParagraph(page, "This page opens in your browser", {.font = strongFont(18)});
  addQuotation(page, url_, 12);
  auto& open = page.add<Button>({.label = "Open in browser",
                                 .area = Rect::around({Dialog::kBodyWidth / 2, below(page, 16)}, {180, 40}, kTop),
                                 .onPress = [this] { system_.openURL(url_); }});
  open.setEnabled(isWebAddress(url_));
  // The smallest ratio wins and is capped at 1, so the page shrinks to fit but is never enlarged:
  // 200 wide in an area of 100, with height to spare, gives 0.5.
  page.setScale(std::min({1.0F, area().width / page.width(), area().height / page.height()}));
  page.place(kCenter, area().center());
}

}  // namespace desktop
