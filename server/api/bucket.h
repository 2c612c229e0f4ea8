#pragma once

#include "server/api/call.h"

// The object storage: players' pictures and the product list.
namespace server::bucket {

Outcome getPicture(Call& call);
Outcome putPicture(Call& call);
Outcome deletePicture(Call& call);
Outcome getProducts(Call& call);

}  // namespace server::bucket
