#include "app/scenes.h"

namespace app {
namespace {

template <class T, class... Extras>
void define(const screens::Context& context, std::string_view name, Extras&... extras) {
  context.scenes.define(name, [&context, &extras...](engine::Group& parent) -> engine::Scene& {
    return parent.add<T>(context, extras...);
  });
}

}  // namespace

void defineScenes([[maybe_unused]] const screens::Context& context, [[maybe_unused]] effects::Background& bg) {}

}  // namespace app
