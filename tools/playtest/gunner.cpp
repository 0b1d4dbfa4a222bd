/*
 * Fights by steering one scripted finger. In each frame Act keeps or picks a target, lets the
 * reaction time run out, measures the angle from the aim to a visible point, adds a wander and
 * gives the result to Drag, which turns degrees into pixels. Lifting the finger is the answer to
 * having nothing to aim at, to a drag that does nothing and to running out of room, and behind a
 * steady scope it is also the shot. Target, finger and timers carry over between calls, so Act
 * belongs before each frame, with that frame's length.
 */
#include "playtest/gunner.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/ai/ai_entity.h"
#include "level/director/wave_trigger.h"
#include "level/enemies/body.h"
#include "level/enemies/enemy.h"
#include "level/hostages/hostage.h"
#include "player/control/camera_move.h"
#include "player/control/camera_view_control.h"
#include "player/control/sniper_aids.h"

using namespace engine;

namespace {

constexpr float kQuickestReaction = 0.3f;
constexpr float kSlowestReaction = 0.55f;
constexpr float kTremorDegrees = 1.4f;  // At the ordinary field of view; a scope steadies it.
constexpr float kOrdinaryFieldOfView = 60;
constexpr float kShareOfHeadAttempts = 0.3f;
constexpr float kCorrectionsPerSecond = 6;
constexpr float kFastestTurn = 70;         // Degrees a second.
constexpr float kSniperTolerance = 0.12f;  // Metres at the target.
constexpr Vec2 kThumbRest(600, 720);
constexpr Rect kThumbReach = {{130, 260}, {950, 1400}};
constexpr float kHeadAboveNeck = 0.18f;
constexpr float kHostageClearance = 0.55f;  // Metres from the middle of the head.

// Empty for a figure without a head, which VisiblePoint then treats as not to be seen. The offset
// is in the head's own space, so it tilts with the head.
std::optional<Vec3> HeadOf(const SceneObject& figure) {
    const Ref<SceneObject> head = figure.Find("**/Head");
    if (!head) return {};
    return head->TransformPoint({0, kHeadAboveNeck, 0});
}

bool CanSee(const SceneObject& eye, const SceneObject& figure, Vec3 point) {
    const LayerMask solid = LayerMask::Of(0) | LayerMask::Of(LayerNamed("Hitbox")) |
                            LayerMask::Of(LayerNamed("Hostage")) | LayerMask::Of(LayerNamed("Night"));
    const auto hit = Physics::Linecast(eye.Position(), point, solid, Triggers::Ignore);
    // Nothing solid on the way counts as seen.
    if (!hit) return true;
    const Ref<Hostage> hostage = hit->Object().GetInParents<Hostage>();
    // An enemy may have a hostage among his children, so for a hostage the objects themselves are
    // compared. IsWithin alone would take a hit on the hostage for a hit on his holder.
    return hostage ? &hostage->Object() == &figure : hit->Object().IsWithin(figure);
}

/// Behind a scope, it is the lift that fires.
bool IsScopeSteady() {
    const Ref<SniperShootTunnel> gate = FindInScene<SniperShootTunnel>();
    return gate && gate->IsOpen() && FindInScene<RifleZoomer>()->IsZooming();
}

}  // namespace

bool Gunner::IsFightOn() { return Camera::Main() && !Candidates(Prey::Enemies).empty(); }

void Gunner::Act(Prey prey, float seconds) {
    _clock += seconds;
    // This also guarantees the main camera that the lines below dereference. Hostages are hunted
    // only while there are enemies left.
    if (!IsFightOn()) return LiftFinger();
    const SceneObject& eye = Camera::Main()->Object();
    ChooseTarget(eye, prey);

    _reaction -= seconds;
    const std::optional<Vec3> point = _target ? VisiblePoint(eye, *_target) : std::nullopt;
    if (!point) return LiftFinger();
    // During the reaction time a finger that is already down stays where it is.
    if (_reaction > 0) return;

    const Vec2 turn = OffsetFromAim(eye, *point) + Unsteadiness();
    // An angle in radians times the distance is about the miss in metres: 0.4 degrees at 15 m is
    // 0.4 * 0.01745 * 15 = 0.10, which is within the tolerance.
    const float miss = turn.Length() * kRadiansPerDegree * Distance(eye.Position(), *point);
    if (_finger && miss < kSniperTolerance && IsScopeSteady()) return LiftFinger();
    // A hostage who is himself the prey must not be steered around.
    Drag(prey == Prey::Enemies ? RoundHostages(eye, turn) : turn, seconds);
}

void Gunner::LiftFinger() {
    // Emptying _finger at the same time makes this harmless to call when nothing is pressed, and
    // sends one release for each press.
    if (std::exchange(_finger, {})) _input.Release();
}

Vec2 Gunner::OffsetFromAim(const SceneObject& eye, Vec3 point) {
    const Vec3 wanted = Quat::Look(point - eye.Position()).EulerAngles();
    // The pitch difference is negated so that y points up.
    return {DeltaAngle(eye.EulerAngles().y, wanted.y), -DeltaAngle(eye.EulerAngles().x, wanted.x)};
}

std::vector<Ref<SceneObject>> Gunner::Candidates(Prey prey) {
    std::vector<Ref<SceneObject>> figures;
    if (prey == Prey::Hostage) {
        for (const auto& hostage : FindAllInScene<Hostage>()) figures.emplace_back(hostage->Object());
        return figures;
    }
    for (const auto& spot : FindAllInScene<WaveTrigger>()) {
        if (!spot->IsFighting()) continue;
        // A spot lists its opponents in two kinds with different marks of death. Either list may
        // hold references that are now empty.
        for (const auto& entity : spot->Entities) {
            if (entity && !entity->Body()->IsDied()) figures.emplace_back(entity->Object());
        }
        for (const auto& enemy : spot->Enemies) {
            if (enemy && !enemy->isDead) figures.emplace_back(enemy->Object());
        }
    }
    return figures;
}

std::optional<Vec3> Gunner::VisiblePoint(const SceneObject& eye, const SceneObject& figure) const {
    const std::optional<Vec3> head = HeadOf(figure);
    if (!head || !figure.IsActive()) return {};
    const Vec3 chest = figure.Find("**/Chest")->Position();
    const bool headSeen = CanSee(eye, figure, *head);
    // A hostage himself doesn't count as a holder.
    const bool holdsHostage = !figure.Get<Hostage>() && figure.GetInChildren<Hostage>();
    // The chest is the usual aim. The head comes first by the draw made in ChooseTarget, or when a
    // hostage is held, and otherwise serves only when the chest is hidden.
    if (headSeen && (_goesForHead || holdsHostage)) return head;
    if (CanSee(eye, figure, chest)) return chest;
    return headSeen ? head : std::nullopt;
}

void Gunner::ChooseTarget(const SceneObject& eye, Prey prey) {
    const std::vector<Ref<SceneObject>> figures = Candidates(prey);
    // Staying with a target that is still in view matters for more than steadiness: a new choice
    // refills _reaction, and one made in each frame would never let it run out.
    if (_target && std::ranges::count(figures, _target) > 0 && VisiblePoint(eye, *_target)) return;

    // Whoever is nearest, counting a degree of turning as half a metre.
    _target = nullptr;
    float lowestEffort = Physics::kUnlimited;
    for (const Ref<SceneObject>& figure : figures) {
        const std::optional<Vec3> point = VisiblePoint(eye, *figure);
        if (!point) continue;
        // Someone 20 m away and 30 degrees aside costs 20 + 15 = 35, so someone 34 m away straight
        // ahead is chosen before him.
        const float effort = Distance(eye.Position(), *point) + OffsetFromAim(eye, *point).Length() / 2;
        if (effort >= lowestEffort) continue;
        lowestEffort = effort;
        _target = figure;
    }
    _goesForHead = _random.Value() < kShareOfHeadAttempts;
    _reaction = _random.Range(kQuickestReaction, kSlowestReaction);
}

Vec2 Gunner::Unsteadiness() const {
    constexpr float kWandersPerSecond = 1.7f;
    const float along = _clock * kWandersPerSecond;
    // Two distant rows of the noise, so that the axes wander separately. Each value is stretched
    // from 0..1 to -1..1.
    const Vec2 wander(PerlinNoise(along, 0.37f) * 2 - 1, PerlinNoise(along, 5.61f) * 2 - 1);
    // The wander shrinks with the field of view: up to 1.4 degrees an axis at 60, and 0.35 at 15.
    return wander * kTremorDegrees * Camera::Main()->FieldOfView() / kOrdinaryFieldOfView;
}

/// The gun fires all the way, so a hostage in between is passed overhead.
Vec2 Gunner::RoundHostages(const SceneObject& eye, Vec2 turn) {
    for (const auto& hostage : FindAllInScene<Hostage>()) {
        const std::optional<Vec3> head = HeadOf(hostage->Object());
        if (!head) continue;
        const Vec2 at = OffsetFromAim(eye, *head);
        // The clearance as an angle: about 3.1 degrees at 10 m.
        const float margin = std::atan2(kHostageClearance, Distance(eye.Position(), *head)) * kDegreesPerRadian;
        // Multiplying by the sign mirrors a turn to the left. With a turn of -20, a hostage at -8
        // and a margin of 3, it tests 8 > -3 and 8 < 23, so he is in between.
        const bool inBetween = at.x * Sign(turn.x) > -margin && at.x * Sign(turn.x) < std::abs(turn.x) + margin;
        // Close to the target's own direction the detour ends, so that the aim can come down on
        // it.
        const bool nearlyThere = std::abs(turn.x) < margin / 2;
        if (!inBetween || nearlyThere) continue;
        turn.y = std::max(turn.y, at.y + 1.5f * margin);
        // Until the aim is a whole margin above his head it only climbs, because moving sideways
        // sooner would sweep across him.
        if (at.y > -margin) turn.x = 0;
    }
    return turn;
}

void Gunner::Drag(Vec2 turn, float seconds) {
    if (!_finger) {
        // The first call only presses. Movement starts with the next one, from this point.
        _finger = kThumbRest;
        _heldFor = 0;
        return _input.Press(kThumbRest);
    }
    _heldFor += seconds;

    // A press that came too early turns nothing: a person notices, and presses again.
    constexpr float kPatience = 0.3f;
    const Ref<CameraViewControl> look = FindInScene<CameraViewControl>();
    const Ref<CameraMove> olderLook = FindInScene<CameraMove>();
    // CameraMove is asked first, and CameraViewControl only in a scene without it.
    if (_heldFor > kPatience && !(olderLook ? olderLook->IsDragging() : look->IsDragging())) return LiftFinger();

    constexpr float kLargestCorrection = 0.5f;
    const Vec2 step =
        ClampLength(turn * std::min(kCorrectionsPerSecond * seconds, kLargestCorrection), kFastestTurn * seconds);
    *_finger += step / (olderLook ? olderLook->DegreesPerPixel() : look->DegreesPerPixel());
    if (kThumbReach.Contains(*_finger)) {
        _input.MoveTo(*_finger);
    } else {
        // Out of reach, the finger is lifted, and a later call presses again at the resting place,
        // as a thumb does on a long turn.
        LiftFinger();
    }
}
