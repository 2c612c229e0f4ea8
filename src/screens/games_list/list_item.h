#pragma once

#include <span>
#include <string>

#include "core/records.h"

namespace screens {

// All that one row of the games list says.
struct ListItem {
  enum class Kind { Running, Finished, Received, Sent, RandomRequest };
  // Beside the score of a running match.
  enum class Mark { None, Aged, Playing };

  Kind kind = Kind::Running;
  // Of the match or the invitation.
  std::string id;
  std::string playerId;
  std::string name;
  std::string status;
  std::string score;
  Mark mark = Mark::None;
  bool isWon = false;
  bool hasUnread = false;
  // There is an invitation with this opponent already, so no rematch can be asked for.
  bool hasInvited = false;

  friend bool operator==(const ListItem&, const ListItem&) = default;
};

ListItem itemOf(const core::GameRecord& game, const std::string& userId,
                std::span<const core::InvitationRecord> invitations, platform::Timestamp now);
ListItem itemOf(const core::InvitationRecord& invitation, platform::Timestamp now);

}  // namespace screens
