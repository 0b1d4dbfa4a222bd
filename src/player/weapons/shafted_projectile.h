#pragma once
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/scene/layers.h"
#include "foundation/framework/message.h"
#include "foundation/framework/sound_player.h"
#include "player/damage/projectile.h"
#include "player/surfaces/surface_info.h"

namespace engine {
class RigidBody;
class TrailRenderer;
struct RayHit;
}  // namespace engine

namespace Vantor {

class Hitbox;

/// An arrow or a bolt. In flight it feels ahead with a short ray instead of colliding, so that
/// it can't pass through anything thin; it stabs the first thing it finds.
class ShaftedProjectile : public Projectile {
public:
    struct ImpactInfo {
        engine::Ref<Vantor::Hitbox> Hitbox;  ///< Empty when it hit something else.
    };

    /// The quiver of a shaft that has stuck.
    struct TwangSettings {
        static void Describe(engine::Type<TwangSettings>& type);

        engine::Vec3 MovementPivot;
        float Duration = 1;  ///< Seconds.
        float Range = 18;    ///< Degrees, at first.
        SoundPlayer Audio;
    };

    static void Describe(engine::Type<ShaftedProjectile>& type);

    void Wake() override;
    void PhysicsStep() override;
    void OnDestroyed() override;

    void Launch(engine::Ref<Entity> launcher) override;
    void CheckForSurfaces(const engine::Ray& ray);
    void CheckForSurfaces(engine::Vec3 position, engine::Vec3 direction) { CheckForSurfaces({position, direction}); }
    float MaxDamage() const { return m_MaxDamage; }
    void ChangeDamage(float value) { m_MaxDamage = value; }

    Message<ImpactInfo> Impact;
    Message<> Launched;

private:
    void OnLaunched();
    void Stab(const engine::RayHit& hit, engine::Vec3 direction);
    void OnSurfacePenetrated(const engine::RayHit& hit);
    engine::Routine Twang();
    void ShowTrail(bool shown);

    engine::LayerMask m_Mask;
    float m_MaxDistance = 2;  ///< Metres of the ray; it must cover a physics step's flight.
    engine::Ref<engine::TrailRenderer> m_Trail;
    bool m_AllowSticking = false;
    float m_MaxDamageSpeed = 50;
    float m_MaxDamage = 100;
    engine::Curve m_DamageCurve{{{0, 1}, {0.8f, 0.5f}, {1, 0}}};  ///< Over the share of that speed which it lacks.
    float m_ImpactForce = 15;
    float m_PenetrationOffset = 0.2f;
    engine::Vec2 m_RandomRotation;  ///< Degrees by which it may end up askew.
    bool m_PlayTwangAnimation = false;
    engine::Event<> m_OnImpact;
    TwangSettings m_TwangSettings;
    engine::Ref<engine::AudioSource> m_AudioSource;
    Surfaces::SurfaceEffects m_PenetrationEffect = Surfaces::SurfaceEffects::SoftFootstep;

    engine::Ref<Entity> m_Launcher;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::RigidBody> m_Rigidbody;
    engine::Ref<engine::SceneObject> m_Pivot;
    bool m_Launched = false;
    bool m_Done = false;
};

}  // namespace Vantor
