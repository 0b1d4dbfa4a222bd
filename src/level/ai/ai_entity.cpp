/*
 * Ties an enemy's parts together: on waking, the entity hands itself to the components and
 * handlers beneath it and listens for the death of its body. That death destroys the collected
 * objects and pays the reward.
 */
#include "level/ai/ai_entity.h"

#include "engine/render/gizmos.h"
#include "foundation/shell/economics.h"
#include "level/ai/transitions.h"
#include "level/enemies/body.h"

using namespace engine;

namespace {
constexpr int kKillReward = 10;
}

void AIEntity::Describe(Type<AIEntity>& type) {
    type.Field<&AIEntity::_bloodEffect>("_bloodEffect").Operation<&AIEntity::Peek>("Peek");
}

void AIEntity::Wake() {
    for (const Ref<AIEntityComponent>& part : Object().GetAllInChildren<AIEntityComponent>()) {
        part->OnStart(this);
        // If there are several bodies the last one found is kept; Body() also takes the last.
        if (const Ref<::Body> body = part.As<::Body>()) _body = body;
    }
    for (const Ref<IEntityHandler>& handler : Object().GetAllInChildren<IEntityHandler>()) handler->SetEntity(this);
    // Without a body there is no death to wait for, so nothing is collected.
    if (!_body) return;

    _destroyOnDieObjects = Object().GetAllInChildren<IDestroyOnDie>();
    _body->events.onDied.Add(this, &AIEntity::OnDied);
}

void AIEntity::DrawGizmos() {
    Gizmos::DrawBox(Vec3::Up(), {0.5f, 2, 0.5f}, Color::Red(), Object().WorldMatrix());
    Gizmos::DrawBox({0, 1.5f, 0.4f}, {0.2f, 0.2f, 0.3f}, Color::Blue(), Object().WorldMatrix());
}

Ref<Body> AIEntity::Body() const {
    if (_body) return _body;
    const std::vector<Ref<::Body>> bodies = Object().GetAllInChildren<::Body>(Inactive::Include);
    return bodies.empty() ? nullptr : bodies.back();
}

void AIEntity::Peek() {
    if (const Ref<PeekTransition> peek = Object().GetInChildren<PeekTransition>()) peek->Transit();
}

void AIEntity::OnDied() {
    for (const Ref<IDestroyOnDie>& object : _destroyOnDieObjects) {
        // An object may have gone since it was collected in Wake.
        if (object) object->Destroy();
    }
    if (const Ref<Economics> wallet = Economics::Instance()) wallet->Add(kKillReward, Economics::kOverallPool);
    // Stops listening, so a further onDied can't pay the reward twice.
    _body->events.onDied.Remove(this, &AIEntity::OnDied);
}
