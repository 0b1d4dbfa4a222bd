#pragma once
#include "level/ai/ai_entity.h"

namespace engine {
class RigidBody;
}

/// An enemy's health, in whole points, and its death.
class Body : public AIEntityComponent {
public:
    /// Where a blow came from.
    struct Source {
        engine::Ref<engine::SceneObject> objectSource;
        engine::Vec3 position;
        engine::Ref<engine::RigidBody> bodyPart;  ///< That was hit.
        bool isAllParts = false;
    };

    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onDamageTaken;  ///< Not for the killing blow.
        engine::Event<> onDied;         ///< Once, when `IsDied` already holds.
        engine::Event<Source> onDiedWithSource;
    };

    static void Describe(engine::Type<Body>& type);

    void Wake() override { ChangeOverallHealth(_defaultHealth); }

    /// May be below 0.
    int CurrentHealth() const { return _currentHealth; }
    bool IsDied() const { return _isDied; }

    void TakeDamage(int damage, const Source& source);
    void TakeFullDamage(engine::Ref<engine::SceneObject> source);
    void TakeOneDamage(engine::Ref<engine::SceneObject> source);
    void ChangeOverallHealth(int value) { _currentHealth = _maximalHealth = value; }

    Events events;

private:
    int _defaultHealth = 0;
    int _currentHealth = 0;
    int _maximalHealth = 0;
    bool _isDied = false;
};
