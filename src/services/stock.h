#pragma once

#include <functional>

#include "services/achievements.h"
#include "services/face.h"

namespace services {

// Spending Brambits and claiming the free rewards. The activity indicator, the social network's part, the reward sounds
// and every notification and alert are done here.
class Stock {
 public:
  // Comes when the reply's stock has been saved in the user, which a refusal may carry too. Guard it.
  using Listener = std::function<void()>;

  Stock(const uix::Context& ui, Session& session, Net& net, Face& face, Achievements& achievements);

  // `cart` is the whole inventory wanted.
  void buyItems(const core::Inventory& cart, int brambitsUsed, Listener onStock);

  void redeemFreeLives(Listener onStock);
  void redeemInvitations(Listener onStock);
  void redeemLike(Listener onStock);

  // Whether the reward's row is still open.
  bool canRedeemFreeLives() const;
  bool canRedeemInvitations() const;
  bool canRedeemLike() const;

 private:
  void request(std::string_view path, const base::Form& form, std::optional<core::Sound> sound, Listener onStock);
  void askToLike();

  const uix::Context& ui_;
  Session& session_;
  Net& net_;
  Face& face_;
  Achievements& achievements_;
};

}  // namespace services
