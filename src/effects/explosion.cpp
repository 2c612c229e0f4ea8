#include "effects/explosion.h"

#include "effects/flash.h"
#include "effects/particle_types.h"
#include "engine/preload.h"
#include "engine/stage.h"

namespace effects::explosion {

void normal(engine::Group& group, Point position) {
  auto& emitter = group.add<engine::Emitter>(position);
  emitter.burst(kElectricSparks, 6);
  emitter.burst(kExplosionFlash, 2);
  emitter.after(300ms, [&emitter] { emitter.burst(kLightSmoke, 2); });
  emitter.after(3s, [&emitter] { emitter.remove(); });
}

void small(engine::Group& group, Point position) {
  newFlash(group, {.position = position, .isShort = true});
}

void init(engine::Group& group) {
  for (const auto* type : {&kElectricSparks, &kExplosionFlash, &kLightSmoke}) {
    group.add<engine::Preload>(group.stage().assets().image(type->image), type->blend);
  }
}

}  // namespace effects::explosion
