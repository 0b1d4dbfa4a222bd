#pragma once
#include "meta/customisation/custom_item.h"

class WearCharacteristicsView;

namespace engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

/// A cell that shows an outfit piece as a turning model or a picture.
class CustomItemView : public engine::Component {
public:
    struct InitialSettings {
        enum class ObjectType { Model, Sprite };

        ObjectType objectType = ObjectType::Model;
        bool useRotation = false;
        bool customSpriteSelection = false;  ///< The next two choose the picture, instead of the piece.
        engine::Ref<engine::Sprite> customSprite = nullptr;
        int spriteIndex = 0;
    };

    static void Describe(engine::Type<CustomItemView>& type);

    void OnEnabled() override;
    void OnDisabled() override { StopListening(); }
    void Frame() override;

    void Initialize(CustomItem& customItem, const InitialSettings& settings);
    void ResetView(CustomItem::State state);
    /// Puts the piece on, or takes it off.
    void Use();

    engine::Ref<CustomItem> Item() const { return _customItem; }
    engine::SceneObject& MeshPivot() const { return *_meshPivot; }
    bool IsMeshAvailable() const { return static_cast<bool>(_renderer); }
    bool IsSpriteAvailable() const { return static_cast<bool>(_spriteRenderer); }

    void CreateMesh();
    void CreateSprite();
    void ChangeMesh(engine::Ref<engine::Mesh> mesh, engine::Ref<engine::Material> material, engine::Vec3 offset,
                    engine::Vec3 rotation, engine::Vec3 scale);
    void ChangeSprite(engine::Ref<engine::Sprite> sprite, engine::Vec2 size, engine::Vec3 offset);
    void UpdateCharacteristicsView();

    engine::Ref<engine::SceneObject> ItemObject;  ///< The one that shows the piece.

private:
    void ShowModel();
    void ShowSprite();
    engine::Ref<engine::Sprite> PictureOf(const ExtendedCustomItem& item) const;
    engine::SceneObject& CreateItemObject(std::string name);
    void FollowState();
    void StopListening();

    engine::Ref<engine::SceneObject> _meshPivot;
    float _localScale = 1;
    bool _usable = true;  ///< Shows the piece's state, and answers presses.
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Ref<CustomItem> _customItem;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Image> _plane;
    engine::Ref<engine::Sprite> _enabledPlaneSprite, _disabledPlaneSprite;
    engine::Ref<engine::Image> _lockedPlaneImage;
    engine::Ref<engine::Material> _lockedMaterialView;
    engine::Ref<WearCharacteristicsView> _characteristicsView;
    InitialSettings _settings;
};
