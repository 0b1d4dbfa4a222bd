#pragma once
#include "engine/scene/component.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

/// A box in a level that pays coins straight into the balance, once for each running level number.
class KeyBox : public engine::Component {
public:
    static void Describe(engine::Type<KeyBox>& type);

    void Start() override;

    void Obtain();

private:
    std::string BoxName() const;

    engine::Ref<engine::SceneObject> _boxRenderer;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ParticleSystem> _effect;
    int _coinCount = 50;
    float _explosionForce = 2.5f;  ///< May be set, to no effect.
    std::vector<engine::Ref<engine::SceneObject>> _tutorialObjects;
    bool _enableTutorial = false;
    bool _taken = false;
};

/// A saved count of the key box's appearances. Nothing depends on it.
class KeyBoxAppearance : public engine::Component {
public:
    static constexpr std::string_view SAVE_KEY = "key_box_appearance";

    static void Describe(engine::Type<KeyBoxAppearance>& type);

    void Save() const;
    void Load();

private:
    int _startLevel = 5;
    int _attempts = 0;
};
