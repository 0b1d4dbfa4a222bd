#include "player/damage/cell_destructor.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kBlastRadius = 5;
constexpr float kBlastLift = 0.1f;

}  // namespace

void CellDestructor::Describe(engine::Type<CellDestructor>& type) {
    type.Field<&CellDestructor::_originalObject>("_originalObject")
        .Field<&CellDestructor::_cellObject>("_cellObject")
        .Field<&CellDestructor::_cells>("_cells")
        .Field<&CellDestructor::_cellsPrefab>("_cellsPrefab")
        .Field<&CellDestructor::_parent>("_parent")
        .Field<&CellDestructor::_forceOffset>("_forceOffset")
        .Field<&CellDestructor::_forcePower>("_forcePower")
        .Field<&CellDestructor::_forceMode>("_forceMode")
        .Field<&CellDestructor::_isDestroy>("_isDestroy")
        .Field<&CellDestructor::_destroyDelay>("_destroyDelay")
        .Operation<&CellDestructor::InitializeByPrefab>("InitializeByPrefab")
        .Operation<&CellDestructor::Destruct>("Destruct");
}

void CellDestructor::InitializeByPrefab() {
    if (!_cellsPrefab || !_parent) return;
    _cellObject = _cellsPrefab->Instantiate(_parent);
    _cellObject->SetPosition(Object().Position());
    _cellObject->SetActive(false);

    _cells.clear();
    for (const engine::Ref<engine::MeshRenderer>& renderer :
         _cellObject->GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
        engine::SceneObject& cell = renderer->Object();
        _cells.push_back(cell.Add<engine::RigidBody>([](engine::RigidBody& body) { body.SetKinematic(true); }));
        cell.Add<engine::MeshCollider>([&](engine::MeshCollider& collider) {
            collider.SetSharedMesh(renderer->SharedMesh());
            collider.SetConvex(true);
        });
    }
}

void CellDestructor::Destruct() {
    if (_cells.empty()) return;
    _originalObject->SetActive(false);
    _cellObject->SetActive(true);

    const engine::Vec3 centre = Object().Position() + _forceOffset;
    for (const engine::Ref<engine::RigidBody>& cell : std::exchange(_cells, {})) {
        cell->Object().SetParent(nullptr);
        cell->Object().SetActive(true);
        cell->SetKinematic(false);
        cell->AddExplosionForce(_forcePower, centre, kBlastRadius, kBlastLift, _forceMode);
        if (_isDestroy) cell->Object().DestroyAfter(_destroyDelay);
    }
}
