/*
 * Draws one player's half of the top of the match screen: picture, name, total, statistics button
 * and a badge for the outcome. The constructor lays out the fixed parts, and update() then changes
 * the total and, when the outcome differs from the last one, the badge. The friend star is added
 * separately and works on the friends service by itself.
 */
#include "screens/match/player_panel.h"

#include <utility>

#include "services/image.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/button.h"
#include "ui/style.h"

namespace screens {
namespace {

// Measured from the middle of the panel's top edge, with y growing downwards.
constexpr Point kAvatar{0, 39};
constexpr Point kScoreBox{0, 124};
constexpr Point kCrown{26, 4};
constexpr Point kRibbon{8, 67};

}  // namespace

// The context is kept by reference and must outlive the panel. The options come by value, so the
// id and the action can be moved out of them.
PlayerPanel::PlayerPanel(Group& parent, const Context& context, Options options)
    : Group(parent), context_(context), playerId_(std::move(options.playerId)) {
  addAvatar();
  addStand(options.name);
  // A group of its own, so that showOutcome() can empty it and leave the rest of the panel alone.
  badge_ = &add<Group>();
  add<uix::Button>({.images = uix::buttonFrames(context.ui, "score/stats_btn"),
                    .width = 40,
                    .height = 40,
                    .position = {-44, 62},
                    .onRelease = uix::withTapSound(context.ui, std::move(options.onStatistics))});
}

void PlayerPanel::addAvatar() {
  auto& frame = add<engine::Image>(context_.ui.frame("avatars/score"));
  frame.position = kAvatar;
  context_.services.s3Helper.GetImage(playerId_, services::Image::into(frame, services::Image::RenderLargeImage));
}

void PlayerPanel::addStand(const std::string& name) {
  add<engine::Image>(context_.ui.frame("score/player_stand")).place(kBottom, {0, kHeight});
  add<uix::ShadowText>({.string = name,
                        .font = core::bold,
                        .fontSize = 14,
                        .textColor = uix::kInk,
                        .shadowColor = {255, 248, 224},
                        .shadowX = 0,
                        .shrinkToWidth = 102,
                        .position = {0, 90}});
  add<engine::Image>(context_.ui.frame("score/score_box")).position = kScoreBox;
  // Has no text until the first update().
  totalScoreLabel_ = &add<uix::ShadowText>(
      {.font = core::bold, .fontSize = 19, .textColor = uix::kGold, .shrinkToWidth = 68, .position = kScoreBox});
}

void PlayerPanel::addFriendToggle(const std::string& friendName) {
  const services::Services& services = context_.services;
  auto& toggle = add<Group>();
  toggle.position = {-38, 5};
  toggle.add<engine::Rectangle>(Rect::around({}, {40, 36}));
  auto& star = toggle.add<engine::Sprite>(context_.ui.sheetNew, "badges/friend");

  // Asks the service each time instead of keeping a flag, so the star follows what is stored.
  // Frame 2 marks a friend and frame 1 anyone else.
  const auto isFriend = [&services, this] {
    return services.friends.Get(services.session.user().id, playerId_).has_value();
  };
  star.showFrame(isFriend() ? 2 : 1);
  // The name is copied, since the parameter is gone when a touch comes. The switch happens as the
  // touch begins; later phases are accepted but do nothing, so one tap switches once.
  toggle.onTouch = [=, this, &services, &star](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return true;
    context_.ui.audio.PlaySFX(core::Sound::BUTTON_TAP);
    if (isFriend()) {
      services.friends.Remove(services.session.user().id, playerId_);
    } else {
      services.friends.Add(services.session.user().id, {playerId_, friendName});
    }
    // Asks again after the change, so the star shows the stored result and not an assumed one.
    star.showFrame(isFriend() ? 2 : 1);
    return true;
  };
}

void PlayerPanel::update(int total, Outcome outcome) {
  totalScoreLabel_->setText(std::to_string(total));
  // The old outcome is swapped out and compared with the new one. From None to Won draws the
  // crown, while Won after Won leaves it, so repeated redraws do not restart its animation. The
  // first value is None, which matches an empty badge group.
  if (std::exchange(outcome_, outcome) != outcome) showOutcome(outcome);
}

void PlayerPanel::showOutcome(Outcome outcome) {
  const uix::Context& ui = context_.ui;
  // Clears the old badge first, so None ends with no badge.
  badge_->removeChildren();
  if (outcome == Outcome::Won) {
    uix::newRestingSprite(ui, *badge_,
                          {.frames = "badges/winner/winner_",
                           .onTime = 600ms,
                           .restFrame = "badges/winner/winner_000",
                           .position = kCrown})
        .rotation = 18;
  } else if (outcome != Outcome::None) {
    auto& ribbon =
        badge_->add<engine::Image>(ui.frame(outcome == Outcome::Tied ? "score/tied_badge" : "score/resigned_badge"));
    ribbon.position = kRibbon;
    ribbon.rotation = -6;
    ribbon.setScale(0.9F);
  }
}

}  // namespace screens
