#pragma once

#include <string>

#include "core/device.h"
#include "engine/text.h"

// The look of the platform's own controls. It takes the game's palette, but is made of plain shapes and type.
namespace desktop {

inline constexpr Color kOutline{0x2a, 0x12, 0x08};
inline constexpr Color kInk{0x53, 0x2a, 0x16};
inline constexpr Color kFaintInk{0x8f, 0x63, 0x3a};
inline constexpr Color kRule{0xe9, 0xc9, 0x8f};
inline constexpr Color kSand{0xfb, 0xea, 0xc2};
inline constexpr Color kAccent{0x10, 0x91, 0x9a};
inline constexpr Color kDeepWater{0x04, 0x24, 0x3a};

inline constexpr engine::Paint kGold{{0xff, 0xe9, 0x96}, {0xd9, 0x8a, 0x1e}};
inline constexpr engine::Paint kPaper{kWhite, {0xf9, 0xdf, 0xae}};
inline constexpr engine::Paint kWater{{0x15, 0x96, 0xa4}, {0x0b, 0x65, 0x80}};
inline constexpr engine::Paint kDeep{{0x0b, 0x55, 0x70}, kDeepWater};

// Enamels.
inline constexpr engine::Paint kTeal{{0x1f, 0xb0, 0xb4}, {0x0b, 0x72, 0x82}};
inline constexpr engine::Paint kBlue{{0x3a, 0x8a, 0xee}, {0x14, 0x52, 0xb4}};
inline constexpr engine::Paint kJade{{0x2a, 0xa0, 0x50}, {0x0c, 0x62, 0x2b}};
inline constexpr engine::Paint kWood{{0x82, 0x4a, 0x2a}, {0x53, 0x2a, 0x16}};
// For closing and giving up.
inline constexpr engine::Paint kRed{{0xf0, 0x4a, 0x44}, {0xb8, 0x18, 0x22}};

constexpr platform::Font plainFont(float size) {
  return {core::systemFont, size};
}

constexpr platform::Font strongFont(float size) {
  return {core::bold, size};
}

engine::Rectangle& addRounded(engine::Group& parent, Rect area, engine::Paint paint, float radius);

// Raised, in a gold rim and a dark outline. Gives the face.
engine::Rectangle& addPlate(engine::Group& parent, Rect area, engine::Paint face, float radius);

// Sunken and white. Gives the border.
engine::Rectangle& addWell(engine::Group& parent, Rect area);

// White over a hard shadow, centred in `area` and shrunk to fit it.
void addEmbossed(engine::Group& parent, const std::string& text, float size, Rect area);

// Fades in over the whole screen, and takes every touch from the start.
void addShade(engine::Group& parent, float alpha, Duration delay = {});

}  // namespace desktop
