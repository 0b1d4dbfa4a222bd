#pragma once
#include "foundation/framework/damage_info.h"
#include "level/ai/ai_entity.h"

namespace Vantor {
class Hitbox;
}
class Enemy;
class Protector;

/// A hit zone: it turns what its hitbox takes into hit points, effects, headshots and the kill shot.
class BodyPart : public AIEntityComponent {
public:
    struct BodyPartConfig {
        static void Describe(engine::Type<BodyPartConfig>& type);

        bool fatal = false;  ///< A hit kills at once, and is a headshot.
    };

    struct Effect {
        static void Describe(engine::Type<Effect>& type);

        engine::Ref<engine::Template> prefab;  ///< Created at each hit, facing as the camera does.
        engine::Vec3 offset;
        engine::Vec3 rotationOffset;
    };

    static void Describe(engine::Type<BodyPart>& type);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsFatal() const { return _configs.fatal; }
    void SetupConfig(const BodyPartConfig& config) { _configs = config; }
    /// Attaches it to the older enemy above it.
    void Initialize();

    void HitCollide(const Vantor::DamageInfo& hit) { Collide(hit); }
    /// The least that a hit can do to an older enemy.
    virtual void TakeDamage();

protected:
    virtual void Collide(const Vantor::DamageInfo& hit);

private:
    /// Empty on an older enemy.
    engine::Ref<Body> OwnBody() const;
    bool IsDead() const;
    bool WouldKill(int damage) const;
    void Suffer(int damage, const Vantor::DamageInfo& hit);
    void CreateHitTemplate();
    void CreateEffect(engine::Vec3 position, engine::Vec3 direction);
    void TakeDamage(int damage, const Vantor::DamageInfo& hit);
    void OnHit();

    engine::Ref<Protector> _protector;
    BodyPartConfig _configs;
    Effect _effect;
    engine::Ref<Vantor::Hitbox> _hitBox;
    engine::Ref<Enemy> _enemy;
    bool _warnedOfNoOwner = false;
};
