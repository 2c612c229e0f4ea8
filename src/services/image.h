#pragma once

#include <functional>
#include <optional>

#include "engine/shapes.h"

namespace services {

// Is given nothing when the player has no picture or it could not be fetched.
using PictureListener = std::function<void(const std::optional<engine::Frame>&)>;

// Places a picture on its avatar frame: centred on it, in its group and directly above it, fading in.
namespace Image {

using Render = engine::Image& (*)(const engine::Frame& picture, engine::Node& frame);

// 43 points a side, for rows.
engine::Image& RenderImage(const engine::Frame& picture, engine::Node& frame);
// 74.5 points a side, for the players of a match.
engine::Image& RenderLargeImage(const engine::Frame& picture, engine::Node& frame);
// A point inside the frame all round.
engine::Image& RenderProfileImage(const engine::Frame& picture, engine::Node& frame);

// A listener that places the picture if one comes while the frame lasts:
//   s3Helper.GetImage(id, Image::into(avatar));
PictureListener into(engine::Node& frame, Render render = RenderImage);

}  // namespace Image
}  // namespace services
