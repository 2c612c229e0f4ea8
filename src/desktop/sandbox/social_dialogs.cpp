#include "desktop/sandbox/social_dialogs.h"

#include <SDL_clipboard.h>

#include "base/ranges.h"
#include "base/text.h"
#include "desktop/native/choice_list.h"

namespace desktop {
namespace {

constexpr const char* kNote = "A make-believe social network";
constexpr ParagraphStyle kCaption{.font = plainFont(12), .color = kFaintInk, .align = engine::Align::Left};

float rowsFor(std::size_t count) {
  return std::clamp(static_cast<float>(count), 1.0F, 4.5F);
}

bool isName(const std::string& text) {
  const int length = base::utf8Length(text);
  return length >= 2 && length <= 40 && !base::split(text).empty();
}

// Lists the friends afresh whenever one is ticked.
void showFriends(Dialog& dialog, ChoiceList& list, const std::shared_ptr<AppRequest>& request) {
  std::vector<ChoiceList::Item> items;
  for (const Person& person : request->friends) {
    const bool isChosen = base::contains(request->chosen, person.id);
    const auto toggle = [&dialog, &list, request, id = person.id] {
      if (std::erase(request->chosen, id) == 0) request->chosen.push_back(id);
      showFriends(dialog, list, request);
    };
    items.push_back({person.name, isChosen ? ChoiceList::Icon::Ticked : ChoiceList::Icon::Unticked, toggle});
  }
  list.setItems(items);
  dialog.button(0).setEnabled(!request->chosen.empty());
}

}  // namespace

void askWhoToBe(Overlay& overlay, const std::vector<Person>& people, std::function<void(const std::string&)> onName,
                std::function<void()> onCancel) {
  const auto field = std::make_shared<FieldView*>();
  const auto fill = [&](Dialog& dialog, engine::Group& body) {
    addParagraph(body, "Type any name. There are no passwords here.", kCaption);
    *field = &overlay.addField(body, [&dialog, field](platform::EditPhase phase) {
      dialog.button(0).setEnabled(isName((*field)->text()));
      if (phase == platform::EditPhase::Submitted) dialog.button(0).press();
    });
    addParagraph(body, "Or be one of these people:", kCaption);
    std::vector<ChoiceList::Item> items;
    for (const Person& person : people) {
      items.push_back({person.name, ChoiceList::Icon::Person, [&dialog, onName, name = person.name] {
                         dialog.remove();
                         onName(name);
                       }});
    }
    body.add<ChoiceList>(rowsFor(people.size())).setItems(items);
  };
  overlay.open(
      {.title = "Log In",
       .sandboxNote = kNote,
       .fill = fill,
       .choices = {{"Log in", kBlue, [field, onName] { onName((*field)->text()); }}, {"Cancel", kWood, onCancel}},
       .onDismiss = onCancel});
  overlay.keyboard().giveTo(**field);
}

void askToPost(Overlay& overlay, const FeedPost& post, std::function<void()> onPost, std::function<void()> onCancel) {
  const auto fill = [&](Dialog&, engine::Group& body) {
    addParagraph(body, "Posting as " + post.author, kCaption);
    addParagraph(body, post.headline, {.font = strongFont(16), .align = engine::Align::Left});
    addQuotation(body, post.text);
  };
  overlay.open({.title = "Post to Your Feed",
                .sandboxNote = kNote,
                .fill = fill,
                .choices = {{"Post", kBlue, std::move(onPost)}, {"Cancel", kWood, onCancel}},
                .onDismiss = onCancel});
}

void askWhomToInvite(Overlay& overlay, const AppRequest& request,
                     std::function<void(const std::vector<std::string>&)> onSend, std::function<void()> onCancel) {
  const auto state = std::make_shared<AppRequest>(request);
  const auto fill = [&](Dialog& dialog, engine::Group& body) {
    addParagraph(body, request.message, {.font = plainFont(13), .align = engine::Align::Left});
    addParagraph(body, request.friends.empty() ? "There is nobody left to invite." : "Send it to:", kCaption);
    showFriends(dialog, body.add<ChoiceList>(rowsFor(request.friends.size())), state);
  };
  overlay.open({.title = request.title,
                .sandboxNote = kNote,
                .fill = fill,
                .choices = {{"Send", kBlue, [state, onSend = std::move(onSend)] { onSend(state->chosen); }},
                            {"Cancel", kWood, onCancel}},
                .onDismiss = onCancel});
}

void showRequestLink(Overlay& overlay, const std::string& link, std::function<void()> onClosed) {
  const auto fill = [&](Dialog&, engine::Group& body) {
    addParagraph(body, "A friend accepts it by starting the game with --open and this link:");
    addQuotation(body, link, 11);
  };
  const auto copy = [link, onClosed] {
    SDL_SetClipboardText(link.c_str());
    onClosed();
  };
  overlay.open({.title = "Request Sent",
                .sandboxNote = kNote,
                .fill = fill,
                .choices = {{"Done", kTeal, onClosed}, {"Copy link", kBlue, copy}},
                .onDismiss = onClosed});
}

}  // namespace desktop
