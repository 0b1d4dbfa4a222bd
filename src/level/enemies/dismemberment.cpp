/*
 * Makes the severed pieces of a body. BodyPartDestructor::Destroy looks a cut up in kLimbs, rules
 * out repeats through _destroyedBodyParts and instantiates a DestructedBody. That copy takes over
 * the pose of the original bones, shows the piece that fits the cut and throws its rigid bodies
 * away from a target. ContentProblem reports content that breaks what Destroy relies on: a
 * DestructedBody on the template's root, with a bone for each original one.
 */
#include "level/enemies/dismemberment.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

constexpr float kThrowImpulse = 10;

using Cut = BodyPartDestructor::DestroyBodyPart;
using Piece = DestructedBody::BodyPart;

// One limb's two cuts and the pieces they give: full for an upper cut on a whole limb, half for
// the lower cut, halfRoot for an upper cut made after the lower one.
struct LimbCuts {
    Cut up, down;
    Piece full, half, halfRoot;
};

constexpr std::array<LimbCuts, 4> kLimbs = {{
    {Cut::Up_L_Hand, Cut::Down_L_Hand, Piece::L_Hand_Full, Piece::L_Hand_Half, Piece::L_Hand_HalfRoot},
    {Cut::Up_R_Hand, Cut::Down_R_Hand, Piece::R_Hand_Full, Piece::R_Hand_Half, Piece::R_Hand_HalfRoot},
    {Cut::Up_L_Leg, Cut::Down_L_Leg, Piece::L_Leg_Full, Piece::L_Leg_Half, Piece::L_Leg_HalfRoot},
    {Cut::Up_R_Leg, Cut::Down_R_Leg, Piece::R_Leg_Full, Piece::R_Leg_Half, Piece::R_Leg_HalfRoot},
}};

}  // namespace

void DestructedBody::Describe(Type<DestructedBody>& type) {
    type.Field<&DestructedBody::_rigidbodies>("_rigidbodies")
        .Field<&DestructedBody::_bones>("_bones")
        .Field<&DestructedBody::L_Hand_Full>("L_Hand_Full")
        .Field<&DestructedBody::R_Hand_Full>("R_Hand_Full")
        .Field<&DestructedBody::L_Hand_Half>("L_Hand_Half")
        .Field<&DestructedBody::L_Hand_HalfRoot>("L_Hand_HalfRoot")
        .Field<&DestructedBody::R_Hand_Half>("R_Hand_Half")
        .Field<&DestructedBody::R_Hand_HalfRoot>("R_Hand_HalfRoot")
        .Field<&DestructedBody::L_Leg_Full>("L_Leg_Full")
        .Field<&DestructedBody::R_Leg_Full>("R_Leg_Full")
        .Field<&DestructedBody::L_Leg_Half>("L_Leg_Half")
        .Field<&DestructedBody::L_Leg_HalfRoot>("L_Leg_HalfRoot")
        .Field<&DestructedBody::R_Leg_Half>("R_Leg_Half")
        .Field<&DestructedBody::R_Leg_HalfRoot>("R_Leg_HalfRoot")
        .Operation<&DestructedBody::EnableBodyPart>("EnableBodyPart")
        .Operation<&DestructedBody::SetTarget>("SetTarget")
        .Operation<&DestructedBody::GETRB>("GETRB");
}

// Bones are paired by index, so both lists must keep the same order. Bones in _bones beyond the
// size of the given list are left untouched.
void DestructedBody::SetupBonesTransformation(const std::vector<Ref<SceneObject>>& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
        _bones.at(i)->SetWorldPose(bones[i]->WorldPose());
        _bones[i]->SetActive(true);
    }
}

// Spare bones are fine: 5 satisfy a count of 4, as long as the first 4 are set.
bool DestructedBody::HasBones(size_t count) const {
    if (_bones.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!_bones[i]) return false;
    }
    return true;
}

Ref<SceneObject> DestructedBody::Limb(BodyPart part) const {
    // The enum's value is the index, so this order must follow BodyPart.
    const std::array limbs = {L_Hand_Full, R_Hand_Full, L_Hand_Half, L_Hand_HalfRoot, R_Hand_Half, R_Hand_HalfRoot,
                              L_Leg_Full,  R_Leg_Full,  L_Leg_Half,  L_Leg_HalfRoot,  R_Leg_Half,  R_Leg_HalfRoot};
    const auto index = static_cast<size_t>(part);
    return index < limbs.size() ? limbs[index] : nullptr;
}

void DestructedBody::EnableBodyPart(BodyPart part) {
    if (const Ref<SceneObject> limb = Limb(part)) limb->SetActive(true);
    // Bodies already listed are kept; otherwise they are gathered from the children, including
    // limbs that are switched off.
    if (_rigidbodies.empty()) GETRB();
    // The main camera stands in for a missing target. With neither, the limb is shown but not
    // thrown.
    if (!Target() && Camera::Main()) SetTarget(Camera::Main()->Object());
    if (!Target()) return;

    // Height is dropped before normalizing, which keeps the throw level at full strength: an
    // offset of (3, 2, 4) becomes (0.6, 0, 0.8), and the impulse (6, 0, 8).
    const Vec3 away = (Object().Position() - Target()->Position()).WithY(0).Normalized();
    for (const Ref<RigidBody>& body : _rigidbodies) body->AddForce(away * kThrowImpulse, ForceMode::Impulse);
}

void DestructedBody::SetTarget(Ref<SceneObject> target) {
    // The qualified name reaches the base version; a plain SetTarget would call this method again
    // without end.
    KeepsTarget::SetTarget(target);
    if (target) Log("Target setupped {}", target->Name());
}

void DestructedBody::GETRB() { _rigidbodies = Object().GetAllInChildren<RigidBody>(Inactive::Include); }

void BodyPartDestructor::Describe(Type<BodyPartDestructor>& type) {
    type.Field<&BodyPartDestructor::_originalBones>("_originalBones")
        .Required()
        .Field<&BodyPartDestructor::_destructedBodyReference>("_destructedBodyReference")
        .Operation<&BodyPartDestructor::Destroy>("Destroy");
}

std::string BodyPartDestructor::ContentProblem() const {
    // No template is no problem, since Destroy then does nothing.
    if (!_destructedBodyReference) return {};
    const std::string& path = _destructedBodyReference->AssetPath();
    const std::string copied = path.empty() ? "its inline _destructedBodyReference" : path;
    const Ref<DestructedBody> body = _destructedBodyReference->Root().Get<DestructedBody>();
    if (!body) return fmt::format("needs a DestructedBody on the root of {}", copied);
    if (!body->HasBones(_originalBones.size())) {
        return fmt::format("has {} _originalBones, and the _bones of {} don't give each of them one to pose",
                           _originalBones.size(), copied);
    }
    return {};
}

bool BodyPartDestructor::WasMade(Cut cut) const {
    return std::ranges::find(_destroyedBodyParts, cut) != _destroyedBodyParts.end();
}

void BodyPartDestructor::Destroy(Cut cut) {
    const auto limb = std::ranges::find_if(kLimbs, [cut](const LimbCuts& l) { return l.up == cut || l.down == cut; });
    // An upper cut takes the rest of the limb, so after it neither cut of that limb is accepted. A
    // lower cut still leaves room for the upper one.
    if (!_destructedBodyReference || limb == kLimbs.end() || WasMade(cut) || WasMade(limb->up)) return;

    const bool halved = WasMade(limb->down);
    if (cut == Cut::Up_L_Leg) Log("Up_L_Leg | {}Contains Down_L_Leg", halved ? "" : "!");
    _destroyedBodyParts.push_back(cut);

    SceneObject& copy = _destructedBodyReference->Instantiate(Object().WorldPose());
    const Ref<DestructedBody> body = copy.Get<DestructedBody>();
    // The pose is copied before the copy is activated and thrown, so the piece starts from where
    // the original bones are now.
    body->SetupBonesTransformation(_originalBones);
    copy.SetActive(true);
    // Down_L_Hand gives L_Hand_Half, and Up_L_Hand after it gives L_Hand_HalfRoot. Up_L_Hand on a
    // whole limb gives L_Hand_Full.
    body->EnableBodyPart(cut == limb->down ? limb->half : (halved ? limb->halfRoot : limb->full));
}
