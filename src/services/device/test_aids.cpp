/*
 * Aids for trying things out in a running scene. One lowers the frame rate for a while after a
 * level starts, one collects clicked items with an effect and a sound, one draws directions as
 * gizmos, and one hides marked objects and, on a key press, enemies. They work independently of
 * each other. The slowdown and the collecting run as coroutines, so the game goes on during their
 * waits.
 */
#include "services/device/test_aids.h"

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/scene/scenes.h"
#include "foundation/shell/event_manager.h"
#include "level/enemies/enemy.h"
#include "services/device/startup_aids.h"

namespace {

constexpr float kSecondsBeforeLag = 2;
constexpr float kSecondsOfLag = 10;
constexpr int kLaggingFrameRate = 10;
// How long a collected item stays hidden and its effect stays in the scene.
constexpr float kSecondsCollected = 0.9f;
constexpr float kForwardRayLength = 10;
constexpr float kCrossRayLength = 2;

}  // namespace

void LagSimulation::Describe(engine::Type<LagSimulation>& type) {
    type.Operation<&LagSimulation::StartSimulation>("StartSimulation");
}

void LagSimulation::OnEnabled() { EventManager::onLevelStarted.Add(this, &LagSimulation::StartSimulation); }
void LagSimulation::OnDisabled() { EventManager::onLevelStarted.RemoveAll(*this); }

// Two seconds after the call the target falls to 10 frames per second, and ten seconds later it
// rises again. It goes back to the FPSLimiter rate and not to whatever was set before, so a scene
// with another target rate ends up with a changed one.
engine::Routine LagSimulation::Simulate() {
    engine::Log("Start Delay");
    co_await engine::RealSeconds(kSecondsBeforeLag);
    engine::Log("Start Freeze");
    engine::Time::SetTargetFrameRate(kLaggingFrameRate);
    co_await engine::RealSeconds(kSecondsOfLag);
    engine::Log("End Freeze");
    engine::Time::SetTargetFrameRate(FPSLimiter::kFramesPerSecond);
}

void ClickItem::Describe(engine::Type<ClickItem>& type) {
    type.Field<&ClickItem::camera>("camera")
        .Required()
        .Field<&ClickItem::CollectedEffect>("CollectedEffect")
        .Field<&ClickItem::ItemSounds>("ItemSounds")
        .Field<&ClickItem::EffectCount>("EffectCount");
}

void ClickItem::Frame() {
    if (!engine::Input::WasPointerPressed()) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::PointerPosition()));
    // The tag is checked on the object that the ray hit, so something else in front of an item
    // keeps it from being collected.
    if (hit && hit->Object().Tag() == "Item") Run(Collect(hit->Object()));
}

engine::Routine ClickItem::Collect(engine::Ref<engine::SceneObject> item) {
    engine::Log("{}", item->Tag());
    item->SetActive(false);
    // The effect is placed at the item's position shifted by the centre of its sphere collider, so
    // an item is expected to have one.
    const engine::Pose place{item->Position() + item->Get<engine::SphereCollider>()->Center()};
    // CollectedEffect must not be empty, since at() throws for an index outside the list. The same
    // holds for ItemSounds below.
    const engine::Ref<engine::SceneObject> effect = CollectedEffect.at(EffectCount)->Instantiate(place);
    // Advances after use and wraps round: with three effects the index runs 0, 1, 2, 0.
    EffectCount = (EffectCount + 1) % static_cast<int>(CollectedEffect.size());
    Object().Get<engine::AudioSource>()->PlayOneShot(ItemSounds.at(engine::Random().Index(ItemSounds.size())));

    co_await engine::Seconds(kSecondsCollected);
    // Either object may have been destroyed during the wait, so both are checked again before use.
    if (effect) effect->Destroy();
    if (item) item->SetActive(true);
}

void CrossTest::Describe(engine::Type<CrossTest>& type) {
    type.Field<&CrossTest::_crossType>("_crossType").Field<&CrossTest::_blend>("_blend");
}

void CrossTest::DrawGizmos() {
    engine::Gizmos::DrawRay(Object().Position(), Object().Forward() * kForwardRayLength, engine::Color::Red());
    // The cross product is perpendicular to the forward axis. For Forward and Backward the two
    // directions are parallel, so it is zero and this ray has no length.
    engine::Gizmos::DrawRay(Object().Position(), CrossProduct() * kCrossRayLength, engine::Color::Blue());
}

engine::Vec3 CrossTest::CrossProduct() const { return Cross(Object().Forward(), ChosenDirection()); }

engine::Vec3 CrossTest::ChosenDirection() const {
    // A _blend of 0.25 turns the right direction by 90 degrees about the forward axis. Only Right
    // and Left use the result; the other directions ignore _blend.
    const engine::Vec3 right = engine::Quat::AngleAxis(_blend * 360, Object().Forward()) * Object().Right();
    switch (_crossType) {
        case CrossType::Forward:
            return Object().Forward();
        case CrossType::Backward:
            return -Object().Forward();
        case CrossType::Right:
            return right;
        case CrossType::Left:
            return -right;
        case CrossType::Up:
            return Object().Up();
        case CrossType::Down:
            return -Object().Up();
        case CrossType::None:
            break;
    }
    return {};
}

void DisablerTest::Start() {
    // Inactive objects are included so that a marked object which begins hidden is kept hidden
    // later on. The list is gathered once, so markers created afterwards are not in it.
    tod = engine::FindAllInScene<ToDisable>(engine::Inactive::Include);
    HideMarked();
}

void DisablerTest::Frame() {
    // Repeated each frame, so a marked object that something else activates is hidden again.
    HideMarked();
    if (!engine::Input::WasPressed(engine::Key::H)) return;
    // Enemies are searched for at each press and hidden just once, so unlike the marked objects
    // they can be shown again.
    for (const auto& enemy : engine::FindAllInScene<Enemy>(engine::Inactive::Include)) enemy->Object().SetActive(false);
}

void DisablerTest::HideMarked() const {
    for (const auto& marker : tod) {
        // The list is never pruned, so a marker destroyed since Start is skipped here.
        if (marker) marker->Object().SetActive(false);
    }
}
