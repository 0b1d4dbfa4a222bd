#pragma once
#include <optional>

#include "engine/core/random.h"
#include "engine/input/input_source.h"
#include "engine/scene/scene_object.h"

/// Plays the fights as a person does: sees who is there, takes a moment to react, and drags one
/// unsteady finger toward them. It reads the scene, but acts only through the pointer.
class Gunner {
public:
    enum class Prey { Enemies, Hostage };

    Gunner(engine::ScriptedInput& input, uint64_t seed) : _input(input), _random(seed) {}

    /// Whether the player is at a spot with somebody left to shoot.
    static bool IsFightOn();

    /// Gives the input for the next frame.
    void Act(Prey prey, float seconds);
    void LiftFinger();

private:
    /// Degrees: x to the right, y up.
    static engine::Vec2 OffsetFromAim(const engine::SceneObject& eye, engine::Vec3 point);
    static std::vector<engine::Ref<engine::SceneObject>> Candidates(Prey prey);

    std::optional<engine::Vec3> VisiblePoint(const engine::SceneObject& eye, const engine::SceneObject& figure) const;
    void ChooseTarget(const engine::SceneObject& eye, Prey prey);
    engine::Vec2 Unsteadiness() const;
    static engine::Vec2 RoundHostages(const engine::SceneObject& eye, engine::Vec2 turn);
    void Drag(engine::Vec2 turn, float seconds);

    engine::ScriptedInput& _input;
    engine::RandomStream _random;
    std::optional<engine::Vec2> _finger;  ///< Where it is, while it is down.
    float _heldFor = 0;
    engine::Ref<engine::SceneObject> _target;
    bool _goesForHead = false;
    float _reaction = 0;  ///< Seconds until it turns to the new target.
    float _clock = 0;
};
