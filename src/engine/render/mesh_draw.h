#pragma once
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/screen_cover.h"

namespace engine {

/// One draw call of a mesh; good for the frame in which it was made.
struct MeshDraw {
    const gl::Geometry* geometry;
    IndexRange indices;
    const Material* material;
    std::span<const Mat4> model;  ///< One matrix, or a skin.
    Bounds bounds;
    float distance = 0;           ///< From the eye.
    const Quad* cover = nullptr;  ///< The quad that its two triangles make, if they make one.

    bool IsSkinned() const { return model.size() > 1; }

    void Submit(gl::Program& program) const {
        program.Set("uModel", model);
        glFrontFace(IsReflection(model.front()) ? GL_CCW : GL_CW);
        geometry->Draw(indices.first, indices.count);
    }
};

}  // namespace engine
