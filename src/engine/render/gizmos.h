#pragma once
#include "engine/core/color.h"
#include "engine/core/matrix.h"

/// Helper lines for `Component::DrawGizmos`: drawn over the scene, for one frame.
namespace engine::Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color);
inline void DrawRay(Vec3 from, Vec3 vector, Color color) { DrawLine(from, from + vector, color); }
void DrawSphere(Vec3 center, float radius, Color color);
/// `frame` leads from the space of `center` and `size` to the world.
void DrawBox(Vec3 center, Vec3 size, Color color, const Mat4& frame = {});

}  // namespace engine::Gizmos
