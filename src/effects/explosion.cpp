#include "effects/explosion.h"

#include "effects/flash.h"
#include "effects/particle_types.h"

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

void init(engine::Assets& assets) {
  for (const auto* type : {&kElectricSparks, &kExplosionFlash, &kLightSmoke}) assets.preload(assets.image(type->image));
}

}  // namespace effects::explosion
