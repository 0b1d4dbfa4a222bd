#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace engine {
class AnimatorController;
class Material;
class Renderer;
}  // namespace engine
class EnemyGun;

/// Shows one of a character's weapons.
class WeaponChanger : public engine::Component {
public:
    enum class WeaponName { OneHanded, TwoHanded, OneHandedMelee };

    struct WeaponObject {
        static void Describe(engine::Type<WeaponObject>& type);

        WeaponName weaponName = WeaponName::OneHanded;
        engine::Ref<engine::SceneObject> gameObject;
    };

    static void Describe(engine::Type<WeaponChanger>& type);

    void Switch(WeaponName name);

private:
    std::vector<WeaponObject> _weapons;
};

/// Creates an enemy's chosen model, arms it, and hands its gun to the shoot states.
class CharacterChanger : public engine::Component {
public:
    static void Describe(engine::Type<CharacterChanger>& type);

    void Wake() override { Initialize(); }
    /// Does nothing once the model is there.
    void Initialize();
    /// Aims the model's gun.
    void ApplyTarget(engine::Ref<engine::SceneObject> target);

private:
    std::vector<engine::Ref<engine::Template>> _characters;
    engine::Ref<engine::SceneObject> _characterPlace;
    int _selectedCharacter = 0;
    WeaponChanger::WeaponName _weaponName = WeaponChanger::WeaponName::OneHanded;
    engine::Ref<engine::SceneObject> _character;
    engine::Ref<EnemyGun> _enemyGun;
};

/// Gives the first animator below it the chosen controller.
class AnimatorChanger : public engine::Component {
public:
    struct AnimatorData {
        static void Describe(engine::Type<AnimatorData>& type);

        engine::Ref<engine::AnimatorController> controller;
    };

    static void Describe(engine::Type<AnimatorChanger>& type);

    void Wake() override;

private:
    std::vector<AnimatorData> _animatorData;
    int _selected = 0;
    engine::Ref<CharacterChanger> _characterChanger;
};

/// Gives an extra a random material and one random accessory.
class CharacterViewRandomizer : public engine::Component {
public:
    static void Describe(engine::Type<CharacterViewRandomizer>& type);

    void Start() override;

private:
    engine::Ref<engine::Renderer> _renderer;
    std::vector<engine::Ref<engine::Material>> _materials;
    std::vector<engine::Ref<engine::SceneObject>> _switchObjects;
};
