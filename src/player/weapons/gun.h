#pragma once
#include "engine/scene/layers.h"
#include "player/weapons/projectile_weapon.h"

namespace Vantor::Equipment {

namespace GunSettings {

/// What a ray does to what it hits, falling off with the distance.
class HitscanImpact {
public:
    static void Describe(engine::Type<HitscanImpact>& type);

    float MaxDistance() const { return m_MaxDistance; }
    float MaxDamage() const { return m_MaxDamage; }
    float GetDamageAtDistance(float distance) const { return m_MaxDamage * Falloff(distance); }
    float GetImpulseAtDistance(float distance) const { return m_MaxImpulse * Falloff(distance); }
    void ChangeDamage(float value) { m_MaxDamage = value; }

private:
    float Falloff(float distance) const;

    float m_SavedDamageValue = 15;
    float m_MaxDamage = 15;
    float m_MaxImpulse = 15;
    engine::Curve m_DistanceCurve{{{0, 1}, {0.8f, 0.5f}, {1, 0}}};  ///< Over the share of the greatest distance.
    float m_MaxDistance = 150;
};

struct Shooting {
    static void Describe(engine::Type<Shooting>& type);

    engine::LayerMask RayMask;
    int RayCount = 1;
    float RaySpread = 1;                                                  ///< Degrees to either side.
    engine::Curve SpreadOverTime = engine::Curve::Linear(0, 0.8f, 1, 1);  ///< Over the magazines fired in one streak.
    HitscanImpact RayImpact;
};

}  // namespace GunSettings

class GunInfo : public ProjectileWeaponInfo {
public:
    static void Describe(engine::Type<GunInfo>& type);

    GunSettings::Shooting Projectile;
};

/// A weapon whose shots arrive at once, along one or more rays.
class Gun : public ProjectileWeapon {
public:
    void Equip(const Items::ItemPtr& item) override;
    bool TryChangeUseMode() override;
    float GetUseRaySpreadMod() const override;
    int GetUseRaysAmount() const override { return Settings().RayCount; }

    void SelectFireMode(FireMode mode);
    /// The next one that its info allows, or `current` when there is none.
    FireMode GetNextFireModeIndex(FireMode current) const;
    /// Returns where the ray ended.
    engine::Vec3 DoHitscan(const engine::Ray& ray);

protected:
    void Shoot(UseRays rays) override;

private:
    const GunSettings::Shooting& Settings() const { return InfoAs<GunInfo>().Projectile; }

    engine::Ref<Items::ItemProperty> m_FireModes;
    float m_NextTimeCanChangeMode = -1;
    std::vector<engine::Vec3> m_HitPoints;  ///< Kept so that a shot allocates nothing.
};

}  // namespace Vantor::Equipment
