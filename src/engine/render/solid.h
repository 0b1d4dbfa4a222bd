#pragma once
#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/polyhedron.h"

namespace engine {

/// A colour as a mesh spells it: "#RRGGBB" or a palette name, times a factor. An empty name stands
/// for the solid's own colour.
struct Paint {
    std::string name;
    float factor = 1;

    /// "wood" or "wood*0.8"; nothing when the factor isn't a number.
    static std::optional<Paint> Parse(std::string_view text);
    void Read(const Reader& reader);
};

/// How a solid looks. What it leaves open comes from the group around it.
struct SolidLook {
    static void Describe(Type<SolidLook>& type);

    SolidLook Within(const SolidLook& outer) const;

    std::optional<Paint> color, fade;
    std::optional<float> glow, shine, mottle;
    std::optional<Vec3> rough;
    std::optional<bool> smooth, shadow;
    std::optional<int> material;
    std::optional<std::string> bone;
};

/// One entry of a mesh: a shape, a group or another mesh, and the places where it stands.
/// docs/content/drawing.md describes its JSON.
struct Solid {
    struct Place {
        Mat4 matrix;
        bool otherSide = false;  ///< Mirrored an odd number of times.
    };

    static void Describe(Type<Solid>& type);
    void Read(const Reader& reader);

    Polyhedron shape;
    std::vector<Solid> members;
    Ref<Mesh> included;
    Mesh::Palette palette;  ///< For what is included.
    SolidLook look;
    std::vector<Place> places;
};

}  // namespace engine
