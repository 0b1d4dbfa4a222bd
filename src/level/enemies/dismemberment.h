#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "level/ai/target.h"

namespace engine {
class RigidBody;
}

/// A stand-in skeleton that carries every limb an older enemy can lose, and shows one of them.
class DestructedBody : public engine::Component, public KeepsTarget {
public:
    /// `Half` is the lower half of a limb, and `HalfRoot` what is left above it.
    enum class BodyPart {
        L_Hand_Full,
        R_Hand_Full,
        L_Hand_Half,
        L_Hand_HalfRoot,
        R_Hand_Half,
        R_Hand_HalfRoot,
        L_Leg_Full,
        R_Leg_Full,
        L_Leg_Half,
        L_Leg_HalfRoot,
        R_Leg_Half,
        R_Leg_HalfRoot,
    };

    static void Describe(engine::Type<DestructedBody>& type);

    /// Poses its bones like these, index by index.
    void SetupBonesTransformation(const std::vector<engine::Ref<engine::SceneObject>>& bones);
    /// Whether it has a bone for each of so many.
    bool HasBones(size_t count) const;
    /// Shows a limb and throws it away from the target, or from the camera while it has none.
    void EnableBodyPart(BodyPart part);
    void SetTarget(engine::Ref<engine::SceneObject> target) override;
    void GETRB();

private:
    engine::Ref<engine::SceneObject> Limb(BodyPart part) const;

    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;  ///< All below it, unless given.
    std::vector<engine::Ref<engine::SceneObject>> _bones;
    engine::Ref<engine::SceneObject> L_Hand_Full, L_Hand_Half, L_Hand_HalfRoot;
    engine::Ref<engine::SceneObject> R_Hand_Full, R_Hand_Half, R_Hand_HalfRoot;
    engine::Ref<engine::SceneObject> L_Leg_Full, L_Leg_Half, L_Leg_HalfRoot;
    engine::Ref<engine::SceneObject> R_Leg_Full, R_Leg_Half, R_Leg_HalfRoot;
};

/// Cuts limbs off an older enemy, each cut once.
class BodyPartDestructor : public engine::Component {
public:
    /// An `Up` cut takes what is left of a limb, a `Down` cut its lower half.
    enum class DestroyBodyPart {
        Up_L_Hand,
        Up_R_Hand,
        Down_L_Hand,
        Down_R_Hand,
        Up_L_Leg,
        Up_R_Leg,
        Down_L_Leg,
        Down_R_Leg,
    };

    static void Describe(engine::Type<BodyPartDestructor>& type);

    std::string ContentProblem() const override;

    void Destroy(DestroyBodyPart cut);

private:
    bool WasMade(DestroyBodyPart cut) const;

    std::vector<engine::Ref<engine::SceneObject>> _originalBones;
    engine::Ref<engine::Template> _destructedBodyReference;
    std::vector<DestroyBodyPart> _destroyedBodyParts;
};
