#pragma once

#include <cstdint>
#include <string_view>

#include "server/api/call.h"

// Buying, earning and spending.
namespace server::stock {

Outcome buyBrambits(Call& call);
Outcome buyItems(Call& call);
Outcome claimLives(Call& call);
Outcome claimBrambits(Call& call);
Outcome startSoloRound(Call& call);

// Takes the price from the user, whom the caller saves; refuses the request when they cannot pay.
void charge(Call& call, std::int64_t price);

// False when that proof has been handed in before, by anyone.
bool spendProof(Call& call, std::string_view kind, std::string_view proof);

}  // namespace server::stock
