#include "app/scenes.h"

namespace app {
namespace {

template <class T>
void define(const screens::Context& context, std::string_view name) {
  context.scenes.define(name, [&context](engine::Group& parent) -> engine::Scene& { return parent.add<T>(context); });
}

}  // namespace

void defineScenes([[maybe_unused]] const screens::Context& context) {}

}  // namespace app
