/*
 * Connects canvases to the interface system and tells how each takes part in it, while a canvas
 * group holds the fading and pointer settings for what is below. A canvas adds itself when enabled
 * and is dropped by a later refresh once inactive.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/interface_system.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field<&Canvas::_mode>("mode").Field<&Canvas::_sortingOrder>("sortingOrder").Field<&Canvas::_camera>("camera");
}

void Canvas::OnEnabled() {
    Use<InterfaceSystem>().Add(*this);
    if (CoversScreen()) AlignWithScreen();
}

bool Canvas::IsNested() const { return Object().Parent() && Object().Parent()->GetInParents<Canvas>(); }

bool Canvas::IsShown() const {
    // A camera canvas that names no camera counts as shown.
    return IsActiveAndEnabled() && (_mode != Mode::Camera || !_camera || _camera->IsActiveAndEnabled());
}

void Canvas::AlignWithScreen() {
    // With the object at half the screen size and unscaled, kScreenRect, which reaches half a
    // screen to each side, spans zero to kSize.
    const Pose middle{Vec3(Screen::kSize / 2)};
    // Runs at each rebuild, so the pose is written only when it differs.
    if (Object().Position() != middle.position || Object().Rotation() != middle.rotation) Object().SetWorldPose(middle);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field<&CanvasGroup::_alpha>("alpha")
        .Range(0, 1)
        .Field<&CanvasGroup::_interactable>("interactable")
        .Field<&CanvasGroup::_blocksRaycasts>("blocksRaycasts")
        .Field<&CanvasGroup::_ignoreParentAlpha>("ignoreParentAlpha")
        .Operation<&CanvasGroup::SetAlpha>("SetAlpha")
        .Operation<&CanvasGroup::SetInteractable>("SetInteractable")
        .Operation<&CanvasGroup::SetBlocksRaycasts>("SetBlocksRaycasts")
        .Operation<&CanvasGroup::SetIgnoreParentAlpha>("SetIgnoreParentAlpha");
}

CanvasGroup& CanvasGroup::Of(SceneObject& object) {
    const Ref<CanvasGroup> own = object.Get<CanvasGroup>();
    return own ? *own : object.Add<CanvasGroup>();
}

}  // namespace engine
