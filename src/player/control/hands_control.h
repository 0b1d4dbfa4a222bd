#pragma once
#include "engine/scene/component.h"

/// Lays the bones of one pair of first-person arms over those of another, after every frame.
class HandsControl : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    struct Bone {
        static void Describe(engine::Type<Bone>& type);

        engine::Ref<engine::SceneObject> bone;
        engine::Vec3 positionOffset;  ///< Along the source's axes.
        engine::Vec3 rotationOffset;
    };

    static void Describe(engine::Type<HandsControl>& type);

    void AfterFrame() override;

    /// Takes the bones from the two arm roots: upper arm, forearm, hand, and five fingers of three.
    void AutoFill();

private:
    engine::Ref<engine::SceneObject> _pivot;
    Bone _pivotBoneCopy;
    Objects _leftHand, _rightHand;  ///< The sources.
    Objects _leftHandCopy, _rightHandCopy;
    std::vector<Bone> _leftHandBones, _rightHandBones;
    engine::Vec3 _overallAngleLeft, _overallAngleRight;
    engine::Ref<engine::SceneObject> _autofillLeftHand, _autofillRightHand;
};
