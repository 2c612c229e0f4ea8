/*
 * Looks players up by name or e-mail and lists them as rows. The query goes to the service, and
 * its answer is turned into table rows. Each row offers two ways on: its button opens the
 * statistics over this window, while a tap elsewhere passes the player's id to the invitation
 * handler and closes every open window.
 */
#include "modals/search_modal.h"

#include "core/levels.h"
#include "core/translations.h"
#include "core/utils.h"
#include "modals/exp_bar.h"
#include "modals/player_row.h"
#include "modals/stats_modal.h"
#include "services/services.h"
#include "ui/style.h"
#include "ui/text_field.h"

namespace uix {
namespace {

using services::FoundPlayer;

class SearchModal : public ModalWindow {
 public:
  SearchModal(Group& parent, const DialogContext& context, SearchModalOptions options)
      : ModalWindow(parent, context.modals, {.title = "Find Players"}),
        context_(context),
        ui_(context.ui),
        options_(std::move(options)),
        username_(
            newTextField(ui_, content(), {.text = core::t("placeholder.user_or_email"), .position = {kMiddle, 92}})),
        msg_(content().add<engine::Text>({.string = "Your search yielded no results",
                                          .font = {core::bold, 14},
                                          .color = kInk,
                                          .position = {kMiddle, 190}})),
        results_(content().add<PlayerList>(228.0F)) {
    newExpBar(ui_, content(), context.services.session.user().experience).position = {kMiddle, 10};
    newButton(ui_, content(),
              {.images = buttonFrames(ui_, "modals/update_btn"),
               .label = core::t("btn.search"),
               .fontSize = 14,
               .position = {kMiddle, 137},
               .onRelease = withTapSound(ui_, [this] { search(); })});
    msg_.isVisible = false;
  }

 private:
  void willClose() override { ui_.platform.native.hideKeyboard(); }

  void search() {
    // Asking twice running for "ann" sends one request, even while the first is unanswered; "ann",
    // "bob", "ann" sends three.
    if (username_.isEmpty() || username_.text() == lastQuery_) return;
    ui_.platform.native.hideKeyboard();
    lastQuery_ = username_.text();
    context_.services.players.search(lastQuery_,
                                     guard([this](const std::vector<FoundPlayer>& players) { list(players); }));
  }

  void list(const std::vector<FoundPlayer>& players) {
    std::vector<PlayerList::Row> rows;
    for (const FoundPlayer& player : players) rows.push_back(rowOf(player));
    // This must be read before the rows are moved away. After an answer, either the message or the
    // list is visible, not both.
    msg_.isVisible = rows.empty();
    results_.show(std::move(rows));
    // The list would otherwise stay where the last results were scrolled to.
    results_.scrollTo(0);
  }

  PlayerList::Row rowOf(const FoundPlayer& player) {
    // The player is copied into the closures, because the rows outlive the answer's vector.
    PlayerList::Row row = playerTableRow([this, player](Group& view) { renderRow(view, player); },
                                         [this, id = player.id] { choose(id); });
    // Wraps the handler that dims and chooses. There is one to wrap only because a choose action
    // was given; without it, playerTableRow leaves the handler empty.
    row.onEvent = [this, onEvent = row.onEvent](Group& view, engine::RowPhase phase) {
      ui_.audio.PlaySFX(core::Sound::BUTTON_TAP);
      onEvent(view, phase);
    };
    return row;
  }

  void renderRow(Group& view, const FoundPlayer& player) {
    auto& row =
        view.add<PlayerRow>(context_, PlayerRow::Options{.background = "modals/search_row", .playerId = player.id});
    // The button comes before the texts, which fill the room it leaves.
    row.addButton("menu/stats_btn", withTapSound(ui_, [this, id = player.id] {
                    ui_.platform.native.hideKeyboard();
                    statsFactory(context_, *parent(), id);
                  }));
    row.addTexts(core::Utils::Shorten(player.player, 22),
                 '"' + std::string(core::GetLevelName(player.experience)) + '"');
  }

  void choose(const std::string& playerId) {
    // The id belongs to the tapped row's own handler, so it is used before the closing, which
    // takes the row away.
    if (options_.onInvitation) options_.onInvitation(playerId);
    context_.modals.closeAllModals();
  }

  // The context is kept by reference and must outlive the window. `ui_` is declared ahead of the
  // widgets because their initialisers use it.
  const DialogContext& context_;
  const Context& ui_;
  SearchModalOptions options_;
  TextField& username_;
  engine::Text& msg_;
  PlayerList& results_;
  std::string lastQuery_;
};

}  // namespace

ModalWindow& newSearchModal(const DialogContext& context, engine::Group& parent, SearchModalOptions options) {
  return parent.add<SearchModal>(context, std::move(options));
}

}  // namespace uix
