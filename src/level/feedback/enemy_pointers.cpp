/*
 * Points arrows at enemies who are out of view. An EnemyPointer puts itself on the
 * PointerManager's list, which makes a PointerIcon for it. Every frame the manager follows the
 * line from the player to each listed enemy, finds the edge of the view it crosses first, and
 * shows the icon there or hides it. The icon animates only when that answer changes.
 */
#include "level/feedback/enemy_pointers.h"

#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/projection.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace {
constexpr float kResizesPerSecond = 4;
// In the order of planes 0 to 3. The top edge has 0, so the arrow's picture has to point up by
// itself.
constexpr std::array<float, 4> kEdgeAngles = {90, -90, 180, 0};

/// Whether any part of the figure that the pointer marks lies in the view: then the player sees him. His
/// body is measured by its solid parts, which follow it closely, and by what it draws where it has none.
bool IsInView(const EnemyPointer& pointer, std::span<const engine::Plane> view) {
    // The pointer may sit on a child of the enemy, so the search starts from its parent when it
    // has one.
    const engine::SceneObject& figure = pointer.Object().Parent() ? *pointer.Object().Parent() : pointer.Object();
    bool measured = false;
    bool seen = false;
    figure.ForEachInChildren<engine::Collider>([&](const engine::Collider& part) {
        if (!part.IsActiveAndEnabled() || part.IsTrigger()) return;
        measured = true;
        seen = seen || engine::Intersects(view, part.WorldBounds());
    });
    // One solid part is enough to decide: the renderers are then not asked, even if no part is in
    // view.
    if (measured) return seen;
    figure.ForEachInChildren<engine::MeshRenderer>([&](const engine::MeshRenderer& renderer) {
        seen = seen || (renderer.IsActiveAndEnabled() && engine::Intersects(view, renderer.WorldBounds()));
    });
    return seen;
}
}  // namespace

void EnemyPointer::Describe(engine::Type<EnemyPointer>& type) {
    type.Operation<&EnemyPointer::Activate>("Activate").Operation<&EnemyPointer::DeActivate>("DeActivate");
}

void EnemyPointer::Activate() {
    if (const auto manager = PointerManager::Instance()) manager->AddToList(this);
}

void EnemyPointer::DeActivate() {
    if (const auto manager = PointerManager::Instance()) manager->RemoveFromList(this);
}

void PointerIcon::Describe(engine::Type<PointerIcon>& type) { type.Field<&PointerIcon::_image>("_image").Required(); }

void PointerIcon::Wake() { _image->SetEnabled(false); }

void PointerIcon::SetShown(bool shown) {
    if (std::exchange(_isShown, shown) == shown) return;
    // Ends a resize still under way, or two routines would set the scale by turns.
    StopRoutines();
    Run(shown ? Resize(0, 1) : Resize(1, 0));
}

engine::Routine PointerIcon::Resize(float from, float to) {
    _image->SetEnabled(true);
    for (float t = 0; t < 1; t += kResizesPerSecond * engine::Time::Delta()) {
        Object().SetLocalScale(engine::Vec3::One() * engine::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    // The loop can stop short: at 0.1 seconds a frame t is 0, 0.4 and 0.8, then 1.2 ends it. This
    // sets the exact end.
    Object().SetLocalScale(engine::Vec3::One() * to);
    _image->SetEnabled(_isShown);
}

void PointerManager::Describe(engine::Type<PointerManager>& type) {
    type.Field<&PointerManager::_pointerPrefab>("_pointerPrefab")
        .Required()
        .Field<&PointerManager::_playerTransform>("_playerTransform")
        .Required()
        .Field<&PointerManager::_camera>("_camera")
        .Required();
}

void PointerManager::Frame() {
    const engine::Camera::Frustum planes = _camera->FrustumPlanes();
    const engine::Vec3 player = _playerTransform->Position();
    for (const auto& [pointer, icon] : _dictionary) {
        if (!pointer) {
            icon->Hide();
            continue;
        }
        const engine::Vec3 toEnemy = pointer->Object().Position() - player;
        const engine::Ray ray(player, toEnemy);
        // Starting from the enemy's own distance leaves out edges that lie beyond him. If he is 20
        // away, the left plane 12 and the top one 9, reach goes 20, 12, 9 and edge ends as 3, the
        // top.
        float reach = toEnemy.Length();
        std::optional<int> edge;
        for (int i = 0; i < std::ssize(kEdgeAngles); ++i) {
            if (const auto distance = planes[i].Raycast(ray); distance && *distance < reach) {
                reach = *distance;
                edge = i;
            }
        }
        if (edge && !IsInView(*pointer, planes)) {
            icon->Show();
            icon->SetIconPosition(engine::Vec3(_camera->WorldToScreenPoint(ray.PointAt(reach)).XY()),
                                  GetIconRotation(*edge));
        } else {
            icon->Hide();  // Where it was, at the edge, as it shrinks away.
        }
    }
}

void PointerManager::AddToList(engine::Ref<EnemyPointer> pointer) {
    // A second entry would bring a second arrow, and RemoveFromList takes away only one.
    if (std::ranges::count(_dictionary, pointer, &Entry::pointer) > 0) return;
    _dictionary.push_back({pointer, _pointerPrefab->Instantiate(Object()).Get<PointerIcon>()});
}

void PointerManager::RemoveFromList(engine::Ref<EnemyPointer> pointer) {
    const auto entry = std::ranges::find(_dictionary, pointer, &Entry::pointer);
    if (entry == _dictionary.end()) return;
    entry->icon->Object().Destroy();
    _dictionary.erase(entry);
}

// An index outside 0 to 3 gives no rotation rather than a read past the table.
engine::Quat PointerManager::GetIconRotation(int planeIndex) {
    return planeIndex >= 0 && planeIndex < std::ssize(kEdgeAngles) ? engine::Quat::Euler(0, 0, kEdgeAngles[planeIndex])
                                                                   : engine::Quat();
}

void Pointer::Describe(engine::Type<Pointer>& type) {
    type.Field<&Pointer::_cameraTransform>("_cameraTransform").Field<&Pointer::_size>("_size");
}
