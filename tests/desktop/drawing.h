#pragma once

#include <filesystem>
#include <vector>

#include <SDL_image.h>

#include "desktop/sdl.h"
#include "platform/canvas.h"

// What the desktop's tests draw through the real canvas.
namespace drawing {

// Two triangles over `area`, the picture stretched across them.
inline void addQuad(Rect area, std::vector<platform::Vertex>& vertices, std::vector<int>& indices, Color top = kWhite,
                    Color bottom = kWhite) {
  const int first = static_cast<int>(vertices.size());
  for (const Anchor corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
    vertices.push_back({area.at(corner), corner.y == 0 ? top : bottom, {corner.x, corner.y}});
  }
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A half-clear orange square, for the canvas to load as the game loads its pictures.
inline void saveOrange(const std::filesystem::path& file) {
  const desktop::Surface picture = desktop::newSurface(8, 8);
  SDL_FillRect(picture.get(), nullptr, 0x80FF8040);
  IMG_SavePNG(picture.get(), file.c_str());
}

// A backdrop over the screen with a gradient, and three bubbles that have risen over it by `rise`.
inline void paintRisingBubbles(platform::Canvas& canvas, Rect screen, const platform::Texture* bubble, float rise) {
  std::vector<platform::Vertex> backdrop;
  std::vector<int> backdropIndices;
  addQuad(screen, backdrop, backdropIndices, {10, 60, 90}, {90, 20, 40});
  canvas.draw(nullptr, platform::Blend::Normal, backdrop, backdropIndices);
  std::vector<platform::Vertex> bubbles;
  std::vector<int> indices;
  for (const Point start : {Point{60, 700}, Point{300, 400}, Point{500, 900}}) {
    addQuad(Rect::around(start - Point{0, rise}, {33.3F, 33.3F}), bubbles, indices);
  }
  canvas.draw(bubble, platform::Blend::Normal, bubbles, indices);
}

}  // namespace drawing
