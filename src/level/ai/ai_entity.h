#pragma once
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

class AIEntity;
class Body;

/// Something that is told which entity it belongs to.
class IEntityHandler {
public:
    virtual ~IEntityHandler() = default;
    virtual engine::Ref<AIEntity> Entity() const = 0;
    virtual void SetEntity(engine::Ref<AIEntity> entity) = 0;
};

/// Something that goes away when its entity dies.
class IDestroyOnDie {
public:
    virtual ~IDestroyOnDie() = default;
    virtual void Destroy() = 0;
};

/// The root of an enemy: it introduces itself to its parts, and pays for its death.
class AIEntity : public engine::Component {
public:
    static void Describe(engine::Type<AIEntity>& type);

    void Wake() override;
    void DrawGizmos() override;

    /// Also known before the entity has woken. Empty for an entity that can't die.
    engine::Ref<::Body> Body() const;
    engine::Ref<engine::Template> BloodEffect() const { return _bloodEffect; }

    /// Sends it into the fight, after the delay of its `PeekTransition` if it has one.
    void Peek();

private:
    void OnDied();

    engine::Ref<engine::Template> _bloodEffect;
    engine::Ref<::Body> _body;
    std::vector<engine::Ref<IDestroyOnDie>> _destroyOnDieObjects;
};

/// A part that its entity starts when it wakes, provided the part is active then.
class AIEntityComponent : public engine::Component {
public:
    virtual void OnStart(engine::Ref<AIEntity> entity) { _entity = entity; }

protected:
    engine::Ref<AIEntity> _entity;
};
