#pragma once
#include "engine/tween/tween.h"
#include "foundation/framework/singleton.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// Pops up "x2", "x3"... while kills follow each other closely.
class EnemyComboKillCounter : public SceneSingleton<EnemyComboKillCounter> {
public:
    static void Describe(engine::Type<EnemyComboKillCounter>& type);

    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    /// Shows the length of a shot; from then on every kill pops up.
    void SetDistance(float distance);

private:
    void OnDeath();
    void Show();
    void Hide();

    engine::Ref<engine::CanvasGroup> _fadeElement;
    engine::Ref<engine::Text> _counter;
    engine::Ref<engine::Text> _distance;
    int _minimumKills = 2;

    float _delayTime = 0;  ///< Game time left for the next kill.
    bool _isShown = false;
    int _deathCount = 0;
    engine::Tween _scaleTween;
    bool _warnedOfNoCounter = false;
};
