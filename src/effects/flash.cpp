#include "effects/flash.h"

#include "effects/particle_types.h"

namespace effects {

void newFlash(engine::Group& group, FlashOptions options) {
  auto& emitter = group.add<engine::Emitter>(options.position);
  emitter.burst(kExplosionFlash, options.isShort ? 1 : 2);
  emitter.after(kExplosionFlash.lifeTime, [&emitter] { emitter.remove(); });
}

}  // namespace effects
