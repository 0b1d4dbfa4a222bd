#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}
class AIEntity;
class Enemy;

/// Counts down the level's enemies of both families, those not yet awake included.
class EnemyCounter : public engine::Component {
public:
    /// The last one to wake.
    static engine::Ref<EnemyCounter> Instance() { return _instance; }

    std::vector<engine::Ref<Enemy>> Enemies;
    std::vector<engine::Ref<AIEntity>> Entities;
    engine::Event<engine::Ref<AIEntity>> OnKilled;  ///< Before the count falls.
    engine::Event<> OnAnyKilled;                    ///< After it has fallen, for either family.

    int CurrentEnemiesCount() const { return _currentEnemiesCount; }

    void Wake() override;

protected:
    virtual void OnCountChanged(int current, int max) = 0;

private:
    void CountDeath();

    static inline engine::Ref<EnemyCounter> _instance;
    int _maxEnemiesCount = 0;
    int _currentEnemiesCount = 0;
};

class EnemyTextCounter : public EnemyCounter {
public:
    static void Describe(engine::Type<EnemyTextCounter>& type);

private:
    void OnCountChanged(int current, int max) override;

    engine::Ref<engine::Text> _text;
};

/// Wins the level if no enemy is left: for a win that came while the player was dead.
class EnemyDiedChecker : public engine::Component {
public:
    static void Describe(engine::Type<EnemyDiedChecker>& type);

    void Check();
};
