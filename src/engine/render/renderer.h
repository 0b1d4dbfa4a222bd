#pragma once
#include <span>

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that cameras draw while it is active and enabled.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The first material; empty when it has none.
    Ref<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(Ref<Material> material);
    /// One for each sub-mesh.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);
    /// What draws a sub-mesh: the default material where it has none.
    const Material& MaterialFor(size_t subMesh) const;

    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool casts);

    virtual Bounds WorldBounds() const = 0;

    /// Left out of every picture while set, enabled or not: whatever hides it needn't know who enables it.
    bool IsHidden() const { return _hidden; }
    void SetHidden(bool hidden);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void OnLookChanged() {}
    /// Puts it among what the cameras draw, and takes it out again: it is there while it is enabled and not hidden.
    virtual void Join() = 0;
    virtual void Leave() = 0;

private:
    std::vector<Ref<Material>> _materials;
    bool _castShadows = true;
    bool _hidden = false;
};

/// Draws a mesh at its object's transform. On a static object it is merged with the scenery around it.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);

    Bounds WorldBounds() const override;

    /// From the mesh to the world: one matrix for unbound vertices, then one for each of the
    /// mesh's bones. Empty when it is drawn in its rest pose. Valid until the next call.
    virtual std::span<const Mat4> Skin() const { return {}; }

protected:
    void OnLookChanged() override;
    void Join() override;
    void Leave() override;
    virtual bool IsScenery() const;

private:
    Ref<Mesh> _mesh;
    bool _merged = false;
};

/// Draws a mesh whose solids follow bones, which it finds by name.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    void Wake() override { FindBones(); }

    /// The mesh as it is posed now, in this object's space and without bones.
    Ref<Mesh> BakeMesh() const;
    /// Replaces this component by a plain renderer that looks as it does now.
    MeshRenderer& ConvertToMeshRenderer();

    Bounds WorldBounds() const override;
    std::span<const Mat4> Skin() const override;

protected:
    bool IsScenery() const override { return false; }

private:
    void FindBones() const;
    Ref<SceneObject> FindBone(const std::string& name) const;

    Ref<SceneObject> _rootBone;
    mutable Ref<Mesh> _boundMesh;  ///< The one that `_bones` were found for.
    mutable std::vector<Ref<SceneObject>> _bones;
    mutable std::vector<Mat4> _skin;
};

/// Draws a picture, unlit, in its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Before the object's scale.
    Vec2 Size() const { return _sprite ? _sprite->Size() / _pixelsPerUnit : Vec2(); }
    Bounds WorldBounds() const override;

protected:
    void Join() override;
    void Leave() override;

private:
    Ref<Sprite> _sprite;
    Color _color;
    float _pixelsPerUnit = 100;
};

}  // namespace engine
