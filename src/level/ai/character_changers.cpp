/*
 * Builds and varies an enemy's look when it wakes or starts. `CharacterChanger` creates the model,
 * shows one weapon and passes the gun found on it to the shoot states; `AnimatorChanger` relies on
 * that model being there and so asks for it first. The randomizer stands apart and picks a
 * material and an accessory.
 */
#include "level/ai/character_changers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "level/ai/fight_states.h"
#include "level/ai/target.h"
#include "level/enemies/enemy_gun.h"

using namespace engine;

void WeaponChanger::WeaponObject::Describe(Type<WeaponObject>& type) {
    type.Field<&WeaponObject::weaponName>("weaponName").Field<&WeaponObject::gameObject>("gameObject");
}

void WeaponChanger::Describe(Type<WeaponChanger>& type) {
    type.Field<&WeaponChanger::_weapons>("_weapons").Operation<&WeaponChanger::Switch>("Switch");
}

void WeaponChanger::Switch(WeaponName name) {
    // Hides as well as shows, so switching again needs no reset. Entries that share the name all
    // appear, and a name not in the list hides every weapon.
    for (const WeaponObject& weapon : _weapons) weapon.gameObject->SetActive(weapon.weaponName == name);
}

void CharacterChanger::Describe(Type<CharacterChanger>& type) {
    type.Field<&CharacterChanger::_characters>("_characters")
        .Field<&CharacterChanger::_characterPlace>("_characterPlace")
        .Required()
        .Field<&CharacterChanger::_selectedCharacter>("_selectedCharacter")
        .Field<&CharacterChanger::_weaponName>("_weaponName")
        .Operation<&CharacterChanger::Initialize>("Initialize")
        .Operation<&CharacterChanger::ApplyTarget>("ApplyTarget");
}

void CharacterChanger::Initialize() {
    // Both `Wake` here and `AnimatorChanger::Wake` call this, in whichever order they run; without
    // the check the second call would create another model.
    if (_character) return;
    _character = _characters.at(_selectedCharacter)->Instantiate(_characterPlace);
    // Clears the model's local position and rotation, so that it sits exactly at its place.
    _character->SetLocalPosition({});
    _character->SetLocalRotation({});
    if (const Ref<WeaponChanger> weapons = _character->GetInChildren<WeaponChanger>()) weapons->Switch(_weaponName);

    // Searched for after the weapon switch, so the search sees the weapons as chosen.
    _enemyGun = _character->GetInChildren<EnemyGun>();
    for (const Ref<AIShootState>& state : Object().GetAllInChildren<AIShootState>()) state->ApplyGun(_enemyGun);
}

void CharacterChanger::ApplyTarget(Ref<SceneObject> target) {
    // A target given before the gun is known is dropped, not stored, so it has to be given again
    // after `Initialize`.
    if (!_enemyGun) return;
    if (const Ref<ITargetHandler> aim = _enemyGun->Object().GetInChildren<ITargetHandler>()) aim->SetTarget(target);
}

void AnimatorChanger::AnimatorData::Describe(Type<AnimatorData>& type) {
    type.Field<&AnimatorData::controller>("controller");
}

void AnimatorChanger::Describe(Type<AnimatorChanger>& type) {
    type.Field<&AnimatorChanger::_animatorData>("_animatorData")
        .Field<&AnimatorChanger::_selected>("_selected")
        .Field<&AnimatorChanger::_characterChanger>("_characterChanger");
}

void AnimatorChanger::Wake() {
    // The animator may be part of the model, so the model has to exist before the search below,
    // even if this component wakes first.
    if (_characterChanger) _characterChanger->Initialize();
    Object().GetInChildren<Animator>()->SetController(_animatorData.at(_selected).controller);
}

void CharacterViewRandomizer::Describe(Type<CharacterViewRandomizer>& type) {
    type.Field<&CharacterViewRandomizer::_renderer>("_renderer")
        .Field<&CharacterViewRandomizer::_materials>("_materials")
        .Field<&CharacterViewRandomizer::_switchObjects>("_switchObjects");
}

void CharacterViewRandomizer::Start() {
    // Without a renderer or any materials, the look stays as it was made.
    if (_renderer && !_materials.empty()) _renderer->SetSharedMaterial(_materials[Random().Index(_materials.size())]);
    const size_t shown = Random().Index(_switchObjects.size());
    // Exactly one accessory of a filled list stays on; a list of one always shows it.
    for (size_t i = 0; i < _switchObjects.size(); ++i) _switchObjects[i]->SetActive(i == shown);
}
