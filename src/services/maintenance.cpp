/*
 * Requests the server's root address and calls back only for a JSON object without `maintenance`;
 * a failed or unreadable reply leaves the caller waiting.
 */
#include "services/maintenance.h"

namespace services {

void Maintenance::check(std::function<void()> onOver) {
  net_.Request({.url = net_.server("")}, [onOver = std::move(onOver)](const ServerReply& reply) {
    if (base::isObject(reply.json()) && !reply.has("maintenance")) onOver();
  });
}

}  // namespace services
