#pragma once

#include <memory>

#include "server/api/call.h"

// A store that takes no money.
namespace server::sandbox {

std::unique_ptr<Store> makeStore(Database& db);

Outcome listProducts(Call& call);
Outcome purchase(Call& call);

}  // namespace server::sandbox
