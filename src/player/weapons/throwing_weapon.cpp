/*
 * Throws the equipped item: TryUseOnce starts the animation, the sounds and the Throw routine,
 * which hides the model in the hand, has Release spawn and launch the projectile, and then takes
 * the item from the player's hand or inventory. The waits are divided by the same speed that Equip
 * gives the animator, so both follow one number. m_IsThrown refuses further uses until the next
 * Equip. ContentProblem reports settings without which a throw can't work.
 */
#include "player/weapons/throwing_weapon.h"

#include <fmt/core.h>

#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "foundation/framework/pooling.h"
#include "player/control/camera_physics_handler.h"
#include "player/damage/projectile.h"
#include "player/equipment/equipment_handler.h"
#include "player/items/inventory.h"

namespace Vantor::Equipment {

namespace {
constexpr engine::AnimatorName kLongThrow = "Long Throw";
constexpr engine::AnimatorName kLongThrowSpeed = "Long Throw Speed";
// Sizes and lifetime of the pool for ObjectToSpawn; the thrown projectile itself isn't pooled.
constexpr int kFewestPooled = 3;
constexpr int kMostPooled = 6;
constexpr float kSecondsUntilRelease = 10;
}  // namespace

void ThrowingWeaponInfo::ThrowingInfo::Describe(engine::Type<ThrowingInfo>& type) {
    type.Field<&ThrowingInfo::Projectile>("Projectile")
        .Field<&ThrowingInfo::SpawnDelay>("SpawnDelay")
        .Field<&ThrowingInfo::ModelDisableDelay>("ModelDisableDelay")
        .Field<&ThrowingInfo::SpawnOffset>("SpawnOffset")
        .Field<&ThrowingInfo::ThrowVelocity>("ThrowVelocity")
        .Field<&ThrowingInfo::AngularSpeed>("AngularSpeed")
        .Field<&ThrowingInfo::ObjectToSpawn>("ObjectToSpawn")
        .Field<&ThrowingInfo::ObjectToSpawnOffset>("ObjectToSpawnOffset")
        .Field<&ThrowingInfo::AnimThrowSpeed>("AnimThrowSpeed")
        .Range(0.01, 100)  // It divides the throw's waits: at 0 the throw would never end.
        .Field<&ThrowingInfo::ThrowAudio>("ThrowAudio")
        .Field<&ThrowingInfo::ThrowCamForces>("ThrowCamForces");
}

void ThrowingWeaponInfo::Describe(engine::Type<ThrowingWeaponInfo>& type) {
    type.Base<EquipmentItemInfo>().Field<&ThrowingWeaponInfo::Throwing>("Throwing");
}

void ThrowingWeapon::ThrowingWeaponSettings::Describe(engine::Type<ThrowingWeaponSettings>& type) {
    type.Field<&ThrowingWeaponSettings::FPObject>("FPObject")
        .Field<&ThrowingWeaponSettings::ModelDisableDelay>("ModelDisableDelay");
}

void ThrowingWeapon::Describe(engine::Type<ThrowingWeapon>& type) {
    type.Base<EquipmentItem>().Field<&ThrowingWeapon::m_ThrowingWeaponSettings>("m_ThrowingWeaponSettings");
}

// Returns the first problem found, or an empty string when there is none. The order matters: each
// check reads what the one before it has shown to exist.
std::string ThrowingWeapon::ContentProblem() const {
    const auto name = [](const engine::Asset& asset) {
        return asset.AssetPath().empty() ? std::string("one written inline") : asset.AssetPath();
    };
    // Equipping and every throw read it.
    if (!EInfo()) return "throws nothing: it has no EquipmentInfo, which must be a ThrowingWeaponInfo";
    const auto info = EInfo().As<ThrowingWeaponInfo>();
    if (!info) {
        return fmt::format("throws nothing: its info, {}, is a {} and not a ThrowingWeaponInfo", name(*EInfo()),
                           EInfo()->DescribedType().Name());
    }
    const engine::Ref<engine::Template>& thrown = info->Throwing.Projectile;
    if (!thrown) return fmt::format("throws nothing: its info, {}, has no Throwing.Projectile", name(*info));
    // The throw pushes it by its rigid body and launches it as a projectile.
    const engine::SceneObject& root = thrown->Root();
    // Release uses both components without checking for them.
    for (const auto& [kind, present] :
         {std::pair{"RigidBody", bool(root.Get<engine::RigidBody>())}, {"Projectile", bool(root.Get<Projectile>())}}) {
        if (!present) return fmt::format("throws {}, which has no {} on its root", name(*thrown), kind);
    }
    return {};
}

void ThrowingWeapon::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    const auto source = Throwing().ObjectToSpawn;
    // With nothing to let go there is no pool, and Release skips the spawn as well.
    if (!source) return;
    Pooling::PoolingManager::Instance()->CreatePool(source, kFewestPooled, kMostPooled, true,
                                                    Pooling::Prototype(source).PoolId(), kSecondsUntilRelease);
}

void ThrowingWeapon::Equip(const Items::ItemPtr& item) {
    EquipmentItem::Equip(item);
    // Throw divides its waits by this same number.
    EHandler()->Animator_SetFloat(kLongThrowSpeed, Throwing().AnimThrowSpeed);
    // An earlier throw may have left the model hidden.
    m_ThrowingWeaponSettings.FPObject->SetActive(true);
    m_IsThrown = false;
}

bool ThrowingWeapon::TryUseOnce(UseRays /*rays*/, int /*useType*/) {
    if (m_IsThrown) return false;
    // Set at once, not at the release, so that a second use during the waits is refused.
    m_IsThrown = true;
    Events().OnUse.Raise();
    EHandler()->Animator_SetTrigger(kLongThrow);
    EHandler()->PlayDelayedSounds(Throwing().ThrowAudio);
    // The item is taken now, since the hand may hold another one by the time of the release.
    Run(Throw(EHandler()->Item()));
    return true;
}

engine::Routine ThrowingWeapon::Throw(Items::ItemPtr item) {
    const ThrowingWeaponInfo::ThrowingInfo& throwing = Throwing();
    CameraPhysics().PlayDelayedCameraForces(throwing.ThrowCamForces);

    // Both delays count from the start of the throw. With 0.9, 1 and a speed of 2 the model goes
    // at 0.45 seconds, and the second wait of 0.05 brings the release at 0.5.
    co_await engine::Seconds(throwing.ModelDisableDelay / throwing.AnimThrowSpeed);
    m_ThrowingWeaponSettings.FPObject->SetActive(false);

    co_await engine::Seconds((throwing.SpawnDelay - throwing.ModelDisableDelay) / throwing.AnimThrowSpeed);
    Release();
    // The player may have reached for something else by now, which must not go in its place.
    if (Player()->EquippedItem.Is(item)) {
        Player()->DestroyEquippedItem.Try();
    } else {
        Player()->Inventory()->RemoveItem(item);
    }
}

void ThrowingWeapon::Release() {
    const ThrowingWeaponInfo::ThrowingInfo& throwing = Throwing();
    // The ray is made at the release, not at the use, so the throw goes where it points by then.
    const engine::Ray ray = EHandler()->GenerateItemUseRays().front();

    engine::SceneObject& thrown =
        throwing.Projectile->Instantiate({ray.origin + Object().TransformVector(throwing.SpawnOffset),
                                          engine::Quat::Look(ray.direction, Object().Up())});
    engine::RigidBody& body = *thrown.Get<engine::RigidBody>();
    // The player's own motion is added: at a ThrowVelocity of 15, running forward at 5 gives 20.
    body.SetVelocity(thrown.Forward() * throwing.ThrowVelocity + Player()->Velocity.Get());
    body.SetAngularVelocity(engine::Random().OnUnitSphere() * throwing.AngularSpeed);
    // Launched after its velocity is set, so the projectile starts its flight already moving.
    thrown.Get<Projectile>()->Launch(Player());

    if (throwing.ObjectToSpawn) {
        const engine::Vec3 position = ray.origin + Object().TransformVector(throwing.ObjectToSpawnOffset);
        Pooling::PoolingManager::Instance()->GetObject(throwing.ObjectToSpawn, position, {});
    }
}

}  // namespace Vantor::Equipment
