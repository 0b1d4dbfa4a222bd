#pragma once
#include "engine/render/renderer.h"

namespace engine {

/// Ground from a grid of heights, painted with layers. Its object is at the corner of least x and z.
/// `SharedMesh` holds its triangles.
class Terrain : public MeshRenderer {
public:
    struct Layer {
        static void Describe(Type<Layer>& type);

        Ref<Texture> texture;  ///< Says what the ground is made of.
        Color color;
    };

    static void Describe(Type<Terrain>& type);

    void OnEdited() override;

    Vec3 Size() const { return _size; }
    const std::vector<Layer>& Layers() const { return _layers; }

    /// Cells along x and along z.
    int AlphaMapWidth() const;
    int AlphaMapHeight() const;
    /// A layer's weight in a cell; the nearest cell for one outside the map, and 0 without a map.
    float LayerWeight(int layer, int x, int z) const;

private:
    using Grid = std::vector<std::vector<float>>;  ///< Rows along z.

    MeshData BuildTriangles() const;
    Color ColorAt(Vec3 localPoint) const;

    Vec3 _size = {10, 1, 10};
    Grid _heights = {{0, 0}, {0, 0}};  ///< 0 to 1.
    std::vector<Layer> _layers;
    std::vector<Grid> _alphaMaps;
};

}  // namespace engine
