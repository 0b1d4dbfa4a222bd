#pragma once
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/particle_system.h"

namespace engine {

/// Every `ParticleShape` in one white picture, so that all particles are a single draw call.
Bitmap PaintParticleAtlas();
/// In texture coordinates.
Rect PlaceInAtlas(ParticleShape shape);

}  // namespace engine
