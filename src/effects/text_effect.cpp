#include "effects/text_effect.h"

#include "engine/preload.h"
#include "engine/stage.h"

namespace effects {

using engine::BitmapText;

namespace {

const engine::ImageSheet& glyphs(const engine::Node& node) {
  return node.stage().assets().newImageSheet("fonts/char");
}

}  // namespace

BitmapText& newTextEffect(engine::Group& parent, TextEffectOptions options) {
  const engine::Charset FONT1{.sheet = glyphs(parent), .spaceWidth = 27, .spacing = -3, .drops = {{'.', 14}, {'-', 1}}};
  const auto flow = options.topDown ? BitmapText::Flow::TopDown : BitmapText::Flow::Across;
  auto& text = parent.add<BitmapText>(FONT1, std::move(options.text), flow);
  text.position = options.position;
  text.setScale(options.scale);
  text.wobble = {.period = 700ms, .rotationRange = 7, .scaleRange = {0.1F, 0.1F}, .offsetRange = {4, 8}};

  text.transition({.time = 800ms, .y = text.position.y - 20, .alpha = 0.8F, .onComplete = [&text] {
                     text.transition({.time = 300ms, .y = text.position.y - 10, .alpha = 0});
                   }});
  text.after(1200ms, [&text] { text.remove(); });
  return text;
}

void initTextEffect(engine::Group& group) {
  // All glyphs lie on one page.
  constexpr std::string_view kAnyGlyph = "0";
  group.add<engine::Preload>(glyphs(group).frame(kAnyGlyph));
}

}  // namespace effects
