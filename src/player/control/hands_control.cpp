/*
 * Copies the pose of each source bone onto a bone of a second pair of arms once the frame has run.
 * Sources and copies are matched by index alone, so both lists must name their bones in the same
 * order. AutoFill builds the copy side from two arm roots, without offsets, and AfterFrame then
 * reads those lists, or the ones that content gave through Describe.
 */
#include "player/control/hands_control.h"

using namespace engine;

namespace {

// Child indices of the hand, in list order. Child 3 comes before child 2, so it fills entries 9 to
// 11 and child 2 fills 12 to 14.
constexpr int kFingerOrder[] = {0, 1, 3, 2, 4};

// The position offset is turned by the source's rotation, so it follows the source around. The two
// sets of angles are added before they become one rotation.
void Place(const HandsControl::Bone& copy, const SceneObject& source, Vec3 extraAngles) {
    copy.bone->SetWorldPose({source.Position() + source.TransformDirection(copy.positionOffset),
                             source.Rotation() * Quat::Euler(extraAngles + copy.rotationOffset)});
}

void PlaceAll(const std::vector<HandsControl::Bone>& copies, const HandsControl::Objects& sources, Vec3 extraAngles) {
    // Stops at the end of the shorter list, so surplus bones on either side are left alone.
    for (size_t i = 0; i < std::min(sources.size(), copies.size()); ++i) Place(copies[i], *sources[i], extraAngles);
}

HandsControl::Objects BonesOfArm(SceneObject& root) {
    HandsControl::Objects bones;
    const auto addThree = [&](SceneObject& first) {
        bones.insert(bones.end(), {first, first.Child(0), first.Child(0).Child(0)});
    };
    addThree(root);
    // Must be read before the fingers are added, while the hand is still the last entry. It refers
    // to the object and not to the entry, so the list may grow.
    const SceneObject& hand = *bones.back();
    for (const int finger : kFingerOrder) addThree(hand.Child(finger));
    return bones;
}

std::vector<HandsControl::Bone> WithoutOffsets(const HandsControl::Objects& objects) {
    std::vector<HandsControl::Bone> bones;
    for (const Ref<SceneObject>& object : objects) bones.push_back({object});
    return bones;
}

}  // namespace

void HandsControl::Bone::Describe(Type<Bone>& type) {
    type.Field<&Bone::bone>("bone")
        .Field<&Bone::positionOffset>("positionOffset")
        .Field<&Bone::rotationOffset>("rotationOffset");
}

void HandsControl::Describe(Type<HandsControl>& type) {
    type.Field<&HandsControl::_pivot>("_pivot")
        .Field<&HandsControl::_pivotBoneCopy>("_pivotBoneCopy")
        .Field<&HandsControl::_leftHand>("_leftHand")
        .Field<&HandsControl::_rightHand>("_rightHand")
        .Field<&HandsControl::_leftHandCopy>("_leftHandCopy")
        .Field<&HandsControl::_rightHandCopy>("_rightHandCopy")
        .Field<&HandsControl::_leftHandBones>("_leftHandBones")
        .Field<&HandsControl::_rightHandBones>("_rightHandBones")
        .Field<&HandsControl::_overallAngleLeft>("_overallAngleLeft")
        .Field<&HandsControl::_overallAngleRight>("_overallAngleRight")
        .Field<&HandsControl::_autofillLeftHand>("_autofillLeftHand")
        .Field<&HandsControl::_autofillRightHand>("_autofillRightHand")
        .Operation<&HandsControl::AutoFill>("AutoFill");
}

void HandsControl::AfterFrame() {
    if (_pivot) Place(_pivotBoneCopy, *_pivot, {});
    PlaceAll(_leftHandBones, _leftHand, _overallAngleLeft);
    PlaceAll(_rightHandBones, _rightHand, _overallAngleRight);
}

// Replaces the copies and drops any offsets they had; the sources stay as they are. Both roots
// must be set.
void HandsControl::AutoFill() {
    _leftHandCopy = BonesOfArm(*_autofillLeftHand);
    _rightHandCopy = BonesOfArm(*_autofillRightHand);
    _leftHandBones = WithoutOffsets(_leftHandCopy);
    _rightHandBones = WithoutOffsets(_rightHandCopy);
}
