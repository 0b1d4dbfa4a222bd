/*
 * A box in a level removes itself at the start if it may not be taken, and otherwise waits for
 * Obtain to pay its coins. Both steps use one name, made of the object's name and the running
 * level: Start asks whether it has been opened, and Obtain hands it to the key manager.
 */
#include "meta/cases/key_box.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "level/feedback/tutorial.h"
#include "meta/cases/case_opening.h"
#include "services/analytics/custom_events.h"

namespace {

constexpr int kFirstLevel = 5;
constexpr float kSecondsUntilRemoved = 3;

}  // namespace

void KeyBox::Describe(engine::Type<KeyBox>& type) {
    type.Field<&KeyBox::_boxRenderer>("_boxRenderer")
        .Required()
        .Field<&KeyBox::_collider>("_collider")
        .Required()
        .Field<&KeyBox::_effect>("_effect")
        .Required()
        .Field<&KeyBox::_coinCount>("_coinCount")
        .Field<&KeyBox::_explosionForce>("_explosionForce")
        .Field<&KeyBox::_tutorialObjects>("_tutorialObjects")
        .Field<&KeyBox::_enableTutorial>("_enableTutorial")
        .Operation<&KeyBox::Obtain>("Obtain");
}

void KeyBox::Start() {
    const engine::Ref<CaseOpening> keys = CaseOpening::Instance();
    if (!keys || keys->IsDisabled() || keys->HasOpened(BoxName()) || LevelManagement::RunningLevel() < kFirstLevel) {
        Object().Destroy();
    }
    if (!_enableTutorial) return;
    for (const auto& object : _tutorialObjects) {
        object->SetActive(true);
        TutorialMaker::Instance()->MakeAsTutorial(*object);
    }
}

void KeyBox::Obtain() {
    // The object outlives its taking by three seconds, so a second call could still arrive; the
    // flag ends it before anything is paid twice.
    if (std::exchange(_taken, true)) return;
    if (_enableTutorial) {
        for (const auto& object : _tutorialObjects) object->Destroy();
    }
    // Detached first, so that the effect is not destroyed along with the box.
    _effect->Object().SetParent(nullptr);
    _effect->Play();

    // The name is passed with zero keys, as the reward here is the coins.
    CaseOpening::Instance()->AddKey(BoxName(), 0);
    _boxRenderer->SetActive(false);
    _collider->Object().SetActive(false);
    Economics::Instance()->AddCurrency(_coinCount);
    CustomEvents::SendNamePlacementParams(
        "moneys_bag", {{"level_number", std::to_string(LevelManagement::Instance()->LevelNumber())}});
    Object().DestroyAfter(kSecondsUntilRemoved);
}

// An object called "Box" in level 7 gives "Box7", and in level 8 "Box8". Renaming the object
// therefore changes the name under which it is looked up.
std::string KeyBox::BoxName() const { return Object().Name() + std::to_string(LevelManagement::RunningLevel()); }

void KeyBoxAppearance::Describe(engine::Type<KeyBoxAppearance>& type) {
    type.Field<&KeyBoxAppearance::_startLevel>("_startLevel").Field<&KeyBoxAppearance::_attempts>("_attempts");
}

void KeyBoxAppearance::Save() const { Saves::SaveSystem::Save(_attempts, SAVE_KEY); }

void KeyBoxAppearance::Load() { _attempts = Saves::SaveSystem::Load(SAVE_KEY, 0); }
