#pragma once
#include <vector>

#include "foundation/framework/entity.h"
#include "foundation/framework/singleton.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

/// Somebody the player must not shoot.
class Hostage : public Vantor::EntityComponent {
public:
    static void Describe(engine::Type<Hostage>& type);

    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

    engine::Ref<engine::SceneObject> HipsTransform() const { return _hips; }
    void Release();

private:
    void OnDeath();

    engine::Ref<engine::SceneObject> _hips;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _message;
    bool _immortal = false;
};

/// Loses the level at a hostage's death, shows the body from above, and undoes both at a revive.
class HostageManagement : public SceneSingleton<HostageManagement, SecondCopy::DestroysItsObject> {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onHostageDied;
        engine::Event<> onHostageRevived;
    };

    static void Describe(engine::Type<HostageManagement>& type);

    void OnEnabled() override;
    void Frame() override;
    void OnDisabled() override;

    void OnHostageDied(engine::Ref<Hostage> hostage);
    void ReviveAll();

private:
    void WakeAsInstance() override;
    void CreateDeathCamera();

    Events _events;
    bool _diedNow = false;
    engine::Ref<engine::SceneObject> _diedHostageFollowTransform;
    engine::Ref<engine::SceneObject> _followCameraTransform;
    engine::Vec3 _followOffset;
    engine::Quat _followRotation;
    std::vector<engine::Ref<Hostage>> _diedHostages;
    engine::Ref<engine::Camera> _mainCamera;  ///< The one that the death camera stands in for.
    bool _mainCameraHidden = false;           ///< The death turned it off, so the revive turns it on again.
};

/// An authoring aid for a hostage's skeleton.
class HostageInitialization : public engine::Component {
public:
    static void Describe(engine::Type<HostageInitialization>& type);

    /// Gives every active collider below it a hitbox.
    void Create();
};
