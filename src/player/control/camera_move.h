#pragma once
#include "engine/scene/layers.h"
#include "foundation/framework/singleton.h"
#include "player/control/level_roles.h"

/// Whether the level is paused or over, when the older controls ignore the finger.
bool IsPlayHeld();

/// The older look control: a drag turns its object for yaw and a child for pitch, in slow motion.
class CameraMove : public engine::Component {
public:
    static void Describe(engine::Type<CameraMove>& type);

    void Start() override { _defaultFixedDT = engine::Time::FixedStep(); }
    void Frame() override;

    void Setup(float moveSensitivity, float autoRotateSensitivity, float rotateSmoothness);
    /// Taking control away ends a drag as a lift would.
    void SetCanRotate(bool canRotate);
    /// Adds to a drag; `direction` is in pixels.
    void CorrectAim(engine::Vec2 direction);
    /// One frame's step towards the target's pose.
    void MoveTowardsToTarget(engine::Ref<engine::SceneObject> target);
    /// One frame of flying by the keyboard: a developer's aid.
    void Fly();

    bool IsDragging() const { return _pressed && CanRotate; }
    /// In this frame: it grows with the frame's length.
    float DegreesPerPixel() const { return Pace() * _mouseSensitivity; }

    bool CanRotate = false;
    engine::Event<> onAllowRotate;
    engine::Event<> onDisallowRotate;

private:
    void Press();
    void Lift();
    void Turn(engine::Vec2 pixels);
    void ReadAngles();
    /// The frame time with slow motion taken out.
    float Pace() const;

    float _mouseSensitivity = 0.4f;
    float _autoRotateSensitivity = 0.4f;  ///< Pixels a frame while the finger is in the edge band.
    float _autoRotateEdgeOffset = 100;    ///< The band's width in pixels.
    float _rotateSmoothness = 2;
    engine::Ref<engine::SceneObject> _rotateObject;
    float _moveSpeed = 5;
    float _rotationSpeed = 0.7f;
    engine::Ref<IFingerHint> guideController;

    engine::Vec2 _mousePreveousePos;
    float _rotationX = 0;
    float _rotationY = 0;
    float _defaultFixedDT = engine::Time::kDefaultFixedStep;
    bool _pressed = false;
};

/// Tunes each scene's `CameraMove` to the gun in use. It outlives its scene.
class CameraMoveSettings : public SceneSingleton<CameraMoveSettings, SecondCopy::DestroysItsObject> {
public:
    /// In the order of a `GunManager`'s guns.
    enum class WeaponType { Pistol, AK, Sniper, Minigun, Uzi, Shotgun, Revolver, Crossbow };

    struct Data {
        static void Describe(engine::Type<Data>& type);

        WeaponType weaponType = WeaponType::Pistol;
        float moveSens = 0;
        float autoRotateSens = 0;
        float smoothness = 0;
    };

    static void Describe(engine::Type<CameraMoveSettings>& type);

    void OnSceneLoaded() override;

    /// A type that isn't listed takes the first entry.
    void ChangeSettings(WeaponType weaponType);

private:
    void WakeAsInstance() override { Object().KeepAcrossScenes(); }

    engine::Ref<CameraMove> _cameraMove;
    std::vector<Data> _settings;
};

/// Nudges the older look control towards the pivot of whatever it points at.
class AimAssist : public engine::Component {
public:
    static void Describe(engine::Type<AimAssist>& type);

    void Frame() override;

private:
    engine::LayerMask _rayLayerMask;
    engine::Ref<CameraMove> _cameraMove;
    engine::Ref<engine::SceneObject> _targetAim;
};
