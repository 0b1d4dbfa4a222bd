#pragma once
#include "engine/core/geometry.h"
#include "foundation/framework/entity.h"
#include "foundation/framework/singleton.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

/// Counts headshots, and pays for them when the level is won.
class HeadshotCounter : public SceneSingleton<HeadshotCounter> {
public:
    static void Describe(engine::Type<HeadshotCounter>& type);

    int Count() const { return _headshotCount; }

    void OnEnabled() override;
    void OnDisabled() override;

    void AddHeadshotDone() { ++_headshotCount; }

private:
    void PayReward() const;

    int _headshotReward = 20;
    int _headshotCount = 0;
};

/// Puts a popup on the screen over a headshot.
class OverscreenInscription : public SceneSingleton<OverscreenInscription> {
public:
    static void Describe(engine::Type<OverscreenInscription>& type);

    void SendHeadshot(engine::Vec3 position);

private:
    engine::Ref<engine::Template> _headshotEffect;
    engine::Ref<engine::SceneObject> _parent;  ///< On a screen canvas.

    struct Sent {
        engine::Ref<engine::SceneObject> popup;
        engine::Rect start;  ///< Where it began, at its full size.
    };
    std::vector<Sent> _sent;  ///< Gone ones are let go.
};

/// A "+N" that floats up, fades, and destroys itself.
class MoneyDropEffect : public engine::Component {
public:
    static void Describe(engine::Type<MoneyDropEffect>& type);

    void Invoke(int count);

private:
    engine::Ref<engine::Text> _text;
};

/// Pays into the level's earnings.
class MoneyDrop : public engine::Component {
public:
    static void Describe(engine::Type<MoneyDrop>& type);

    void Drop() const;

private:
    int _count = 0;
    engine::Ref<MoneyDropEffect> _moneyDropEffect;
    engine::Ref<engine::SceneObject> _effectPivot;
};

/// Shows an effect wherever its entity is hit.
class HitEffectStandalone : public Vantor::EntityComponent {
public:
    static void Describe(engine::Type<HitEffectStandalone>& type);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnHealthChanged(const Vantor::DamageInfo& damage);

    engine::Ref<engine::Template> _effect;
};
