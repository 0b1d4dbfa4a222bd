#pragma once
#include "foundation/framework/singleton.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine
namespace Vantor::Equipment {
class EquipmentSelection;
class LauncherWeapon;
}  // namespace Vantor::Equipment

/// The kill shot: the blow that would kill the level's last enemy is held back while a camera
/// chases a copy of the projectile to its target. It plays once a scene.
class SlowMotionShot : public SceneSingleton<SlowMotionShot> {
public:
    struct Projectile {
        static void Describe(engine::Type<Projectile>& type);

        std::string weaponName;
        engine::Ref<engine::Template> projectilePrefab;
        int weaponIndex = 0;  ///< The weapon's holster slot.
        engine::Ref<engine::SceneObject> muzzle;
        engine::Vec3 rotationOffset;
    };

    static void Describe(engine::Type<SlowMotionShot>& type);

    /// For a blow that would kill. False when the caller is to apply it now; true when it has been
    /// taken over: `apply` then runs after the kill shot, or never if one is already under way.
    static bool HoldKillingBlow(engine::Vec3 hitPoint, std::function<void()> apply);

    /// From the held blow until it is applied.
    bool IsPlaying() const { return _playing; }

    /// Ignored, with its action, when it has already been started in this scene.
    void StartCutscene(engine::Vec3 targetPosition, std::function<void()> onSuccess);

    static float Remap(float value, float from1, float to1, float from2, float to2);

private:
    /// What changes as the copy flies.
    struct Flight {
        engine::Vec3 start, target;
        float startFieldOfView = 0;
        float magnitude = 0;  ///< Scales the spiral, and slows the camera.
        float speed = 0;      ///< Flights a real second.
        float progress = 0;
        float followTerm = 0;
        float cameraGrip = 1;  ///< Falls in the second half, so that the copy pulls away.
        float localSpeed = 1;
    };

    void WakeAsInstance() override;
    void CallOff();
    /// Frame time as if there were no slow motion.
    static float DeltaTime();
    engine::Routine Fly(engine::Vec3 target, std::function<void()> onSuccess, Projectile projectile);
    void SwapCameras();
    Flight Launch(const Projectile& projectile, engine::Vec3 target);
    void Step(Flight& flight);
    /// Brings a place for the camera back along the flight, to no nearer the target than the stand-off.
    engine::Vec3 KeptShort(const Flight& flight, engine::Vec3 point) const;
    void Chase(const Flight& flight);

    std::vector<Projectile> _projectiles;  ///< The first serves any weapon that has none.
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 _cameraOffset;  ///< In the copy's frame.
    float _speed = 0;
    float _acceleration = 0;
    float _timeScale = 1;
    float _cameraFollowDivider = 0;
    float _cameraFollowAccelerationMultiplier = 0;
    float _cameraFollowRotationDivider = 1;
    float _cameraFollowOffset = 1;  ///< How far ahead of the copy the camera looks.
    /// Metres short of the target at which the camera stops: outside the one it strikes, with him in view.
    float _cameraStandOff = 0;
    float _deltaMagnitudeMultiplier = 1;
    float _sinOffsetMultiplier = 1;
    float _sinOffsetMultiplierMax = 1;
    engine::Ref<Vantor::Equipment::EquipmentSelection> _equipmentSelection;
    int _crossbowIndex = 0;
    engine::Ref<Vantor::Equipment::LauncherWeapon> _crossbow;
    engine::Event<> onStarted;
    engine::Event<> onFinished;

    engine::Ref<engine::SceneObject> _projectileInstance;
    engine::Ref<engine::Camera> _mainCamera;
    bool _cutSceneEnabled = false;
    bool _playing = false;
};
