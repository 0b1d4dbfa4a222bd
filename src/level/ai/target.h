#pragma once
#include <vector>

#include "engine/scene/component.h"

/// A part of an enemy that needs to know where the player is.
class ITargetHandler {
public:
    virtual ~ITargetHandler() = default;
    virtual engine::Ref<engine::SceneObject> Target() const = 0;
    virtual void SetTarget(engine::Ref<engine::SceneObject> target) = 0;
};

/// A part of an enemy that moves or turns the enemy's root.
class ITransform {
public:
    virtual ~ITransform() = default;
    virtual engine::Ref<engine::SceneObject> Transform() const = 0;
    virtual void SetTransform(engine::Ref<engine::SceneObject> root) = 0;
};

/// The usual `ITargetHandler`, which keeps what it is given.
class KeepsTarget : public ITargetHandler {
public:
    engine::Ref<engine::SceneObject> Target() const override { return _target; }
    void SetTarget(engine::Ref<engine::SceneObject> target) override { _target = target; }

private:
    engine::Ref<engine::SceneObject> _target;
};

/// The usual `ITransform`, which keeps what it is given.
class KeepsTransform : public ITransform {
public:
    engine::Ref<engine::SceneObject> Transform() const override { return _root; }
    void SetTransform(engine::Ref<engine::SceneObject> root) override { _root = root; }

private:
    engine::Ref<engine::SceneObject> _root;
};

/// Names what the level's enemies attack.
class TargetSetter : public engine::Component {
public:
    static void Describe(engine::Type<TargetSetter>& type);

    engine::Ref<engine::SceneObject> Target() const { return _target; }

private:
    engine::Ref<engine::SceneObject> _target;
};

/// Passes the target on to every part of one enemy.
class TargetSetup : public engine::Component {
public:
    static void Describe(engine::Type<TargetSetup>& type);

    void Wake() override;
    /// The manager only serves the entities that are there when the level starts: others ask.
    void Start() override { TakeLevelTarget(); }

    bool IsTesting() const { return _isTesting; }
    void SetTarget(engine::Ref<engine::SceneObject> target);
    /// Takes that of the scene's `TargetSetter`, unless it is testing or has one already.
    void TakeLevelTarget();

    engine::Event<engine::Ref<engine::SceneObject>> onTargetFind;

private:
    std::vector<engine::Ref<engine::SceneObject>> _additionalTargetHandlers;
    bool _isTesting = false;
    engine::Ref<engine::SceneObject> _testingTarget;
    bool _hasTarget = false;
};
