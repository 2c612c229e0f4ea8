#pragma once

#include <string>
#include <vector>

#include "engine/table_view.h"
#include "modals/dialog_context.h"
#include "ui/button.h"

namespace uix {

// A plank with a player's picture at its left end, as every list of players, matches or invitations shows it. Fill it
// from the right, and add the texts last: they take the room that is left. Its origin is its top left.
class PlayerRow : public engine::Group {
 public:
  static constexpr float kListWidth = 308;
  static constexpr float kHeight = 60;
  static constexpr float kMiddle = 27;

  struct Options {
    std::string_view background = "menu/row_01";
    // Narrow enough for a dialog.
    float width = 288;
    std::string playerId;
    // The id is one of the social network's.
    bool isSocial = false;
  };

  // It centres itself in `row`, a row of a list kListWidth wide.
  PlayerRow(Group& row, const DialogContext& context, const Options& options);

  // Takes that much of the free room's right end, and gives its middle.
  Point reserve(float width);
  Button& addButton(Button::Options options);
  // `frame` is as for buttonFrames.
  Button& addButton(std::string_view frame, Action onRelease);
  // A touch on the room taken so far that misses its buttons no longer chooses the row.
  void shieldButtons();
  void addTexts(const std::string& name, const std::string& caption = {});

 private:
  const Context& ui_;
  float width_;
  float freeRight_;
};

// A row of a table that dims under the finger. Without `onChoose` it ignores touches.
engine::TableView::Row playerTableRow(std::function<void(engine::Group& row)> onRender, Action onChoose = {});

// The list at the foot of a dialog's body.
class PlayerList : public engine::TableView {
 public:
  PlayerList(Group& body, float height);

  // It stays where it was scrolled to, and hides while it is empty.
  void show(std::vector<Row> rows);
};

}  // namespace uix
