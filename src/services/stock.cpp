/*
 * Sends purchases and reward claims to the server and stores the stock it answers with. All of
 * them meet in `request`, which reports the outcome, saves the stock through `Session` and then
 * calls the listener. The two social rewards first ask `face_`, and send a claim only if that
 * succeeds. The checks for open rewards read the user record that those replies update.
 */
#include "services/stock.h"

#include <nlohmann/json.hpp>

#include "base/ranges.h"
#include "core/record_json.h"
#include "services/local_notifications.h"
#include "services/notices.h"

namespace services {
namespace {

// This name and the next serve twice: sent as `type` to claim a reward, and looked up in `redeems`
// to see whether it was claimed. The two uses must agree, or a claimed reward would stay open.
constexpr const char* kInvitedReward = "invited_5";
constexpr const char* kLikeReward = "facebook_like";
constexpr const char* kSocialFailure = "Something went wrong...";

}  // namespace

Stock::Stock(const uix::Context& ui, Session& session, Net& net, Face& face, Achievements& achievements)
    : ui_(ui), session_(session), net_(net), face_(face), achievements_(achievements) {}

void Stock::buyItems(const core::Inventory& cart, int brambitsUsed, Listener onStock) {
  const base::Form form =
      session_.form().add("inventory", base::dumpJson(core::toJson(cart))).add("brambits_used", brambitsUsed);
  request("purchases/inventory", form, std::nullopt, std::move(onStock));
}

void Stock::redeemFreeLives(Listener onStock) {
  request("purchases/free_lives", session_.form(), core::Sound::LIVES_EARNED, [this, onStock = std::move(onStock)] {
    // The saved record already holds the reply's values here, as `request` stores the stock before
    // it calls this.
    LocalNotifications(ui_).Schedule();
    tell(onStock);
  });
}

void Stock::redeemInvitations(Listener onStock) {
  const auto onInvited = [this, onStock = std::move(onStock)](const std::optional<std::string>& appRequest) {
    if (!appRequest) return notifyError(ui_, kSocialFailure);
    const base::Form form = session_.form().add("type", kInvitedReward).add("faceresult", *appRequest);
    request("purchases/free_brambits", form, core::Sound::BRAMBITS_EARNED, [this, onStock] {
      achievements_.StoreUnlock(achievement::kSocial);
      tell(onStock);
    });
  };
  face_.FaceInviteFriends(std::nullopt, onInvited);
}

void Stock::redeemLike(Listener onStock) {
  setIndicator(ui_, true);
  face_.FaceDoesLike([this, onStock = std::move(onStock)](Liking liking) {
    // A missing like opens the alert and sends no claim; the player has to press redeem again
    // after liking.
    if (liking == Liking::NotFound) return askToLike();
    if (liking == Liking::Error) return notifyError(ui_, kSocialFailure);
    request("purchases/free_brambits", session_.form().add("type", kLikeReward), core::Sound::BRAMBITS_EARNED, onStock);
  });
}

void Stock::askToLike() {
  ui_.platform.native.showAlert({"Facebook Like",
                                 "IMPORTANT! After you have liked Bramblix, press the REDEEM button one more time!",
                                 {"Cancel", "OK!"}},
                                session_.guard([this](platform::AlertAnswer answer) {
                                  if (answer == 1) ui_.platform.system.openURL(ui_.config.social_page_url);
                                }));
}

bool Stock::canRedeemFreeLives() const {
  // Awarded at 09:00, the lives are open again 24 hours later, that moment included.
  return session_.user().lives_awarded_at + 24h <= ui_.platform.clock.now();
}

bool Stock::canRedeemInvitations() const {
  return !base::contains(session_.user().redeems, kInvitedReward);
}

bool Stock::canRedeemLike() const {
  return !base::contains(session_.user().redeems, kLikeReward);
}

void Stock::request(std::string_view path, const base::Form& form, std::optional<core::Sound> sound, Listener onStock) {
  const auto onReply = [this, sound, onStock = std::move(onStock)](const ServerReply& reply) {
    if (!reply.isDecoded()) return;
    if (reply.error()) {
      notifyError(ui_, *reply.error());
    } else {
      if (sound) ui_.audio.PlaySFX(*sound);
      notifySuccess(ui_, reply.message(), uix::NotificationSound::None);
    }
    // This runs after an error too, so a refused purchase can still bring fresh stock.
    if (session_.storeStock(reply.json())) tell(onStock);
  };
  net_.AsyncSigned(net_.secure(path), form, onReply, {.raw = true});
}

}  // namespace services
