#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class Camera;
class Image;
class Template;
}  // namespace engine

/// Marks an enemy to whom an arrow at the screen's edge points while he is out of view.
class EnemyPointer : public engine::Component {
public:
    static void Describe(engine::Type<EnemyPointer>& type);

    void Activate();
    void DeActivate();
};

/// One of those arrows. It grows in and shrinks away.
class PointerIcon : public engine::Component {
public:
    static void Describe(engine::Type<PointerIcon>& type);

    bool IsShown() const { return _isShown; }

    void Wake() override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetIconPosition(engine::Vec3 position, engine::Quat rotation) { Object().SetWorldPose({position, rotation}); }

private:
    void SetShown(bool shown);
    engine::Routine Resize(float from, float to);

    engine::Ref<engine::Image> _image;
    bool _isShown = false;
};

/// Keeps each pointer's arrow where the line from the player to the enemy leaves the view.
class PointerManager : public SceneSingleton<PointerManager> {
public:
    static void Describe(engine::Type<PointerManager>& type);

    void Frame() override;

    /// One that is already listed stays as it is.
    void AddToList(engine::Ref<EnemyPointer> pointer);
    void RemoveFromList(engine::Ref<EnemyPointer> pointer);

    /// For the left, right, bottom and top edge, in that order.
    static engine::Quat GetIconRotation(int planeIndex);

private:
    struct Entry {
        engine::Ref<EnemyPointer> pointer;
        engine::Ref<PointerIcon> icon;
    };

    engine::Ref<engine::Template> _pointerPrefab;
    engine::Ref<engine::SceneObject> _playerTransform;  ///< Inside the camera's view.
    engine::Ref<engine::Camera> _camera;
    std::vector<Entry> _dictionary;
};

/// A scene's note of a camera and a size; it does nothing.
class Pointer : public engine::Component {
public:
    static void Describe(engine::Type<Pointer>& type);

private:
    engine::Ref<engine::SceneObject> _cameraTransform;
    float _size = 1;
};
