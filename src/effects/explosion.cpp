#include "effects/explosion.h"

#include "effects/flash.h"
#include "effects/particle_types.h"
#include "engine/preload.h"
#include "engine/stage.h"

namespace effects::explosion {

void normal(engine::Group& group, engine::Group& light, Point position) {
  newFlash(light, {.position = position});
  auto& emitter = group.add<engine::Emitter>(position);
  emitter.burst(kElectricSparks, 6);
  emitter.after(300ms, [&emitter] { emitter.burst(kLightSmoke, 2); });
  emitter.after(3s, [&emitter] { emitter.remove(); });
}

void small(engine::Group& /*group*/, engine::Group& light, Point position) {
  newFlash(light, {.position = position, .isShort = true});
}

void init(engine::Group& group, engine::Group& light) {
  const auto preload = [](engine::Group& layer, const engine::ParticleType& type) {
    layer.add<engine::Preload>(layer.stage().assets().image(type.image), type.blend);
  };
  preload(group, kElectricSparks);
  preload(group, kLightSmoke);
  preload(light, kExplosionFlash);
}

}  // namespace effects::explosion
